#pragma once

#include <string>
#include <utility>
#include <vector>

/// How long some work took, in milliseconds, with the times of its parts.
class QORVizDuration {
public:
    explicit QORVizDuration(std::string name = {}, float cpuTime = 0.f, float elapsedTime = 0.f)
        : m_name(std::move(name)), m_cpuTime(cpuTime), m_elapsedTime(elapsedTime) {}

    const char* GetName() const { return m_name.c_str(); }
    float GetCPUTime() const { return m_cpuTime; }
    float GetElapsedTime() const { return m_elapsedTime; }
    const std::vector<QORVizDuration>& GetChildList() const { return m_children; }

    void AddTime(float cpuTime, float elapsedTime) {
        m_cpuTime += cpuTime;
        m_elapsedTime += elapsedTime;
    }
    void AddChild(QORVizDuration child) { m_children.push_back(std::move(child)); }

private:
    std::string m_name;
    float m_cpuTime;
    float m_elapsedTime;
    std::vector<QORVizDuration> m_children;
};

/// One stage of a frame. A frame's duration has one child for each, in the order of the support's pass container.
class QORPass {
public:
    constexpr explicit QORPass(const char* name) : m_name(name) {}
    const char* GetName() const { return m_name; }

private:
    const char* m_name;
};

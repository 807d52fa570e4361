#pragma once

#include <array>

#include "qor/QORExport.h"
#include "qor/scene/QORRgba.h"

/// The colours behind the colour indexes of attribute sets. Every support has its own.
class QOR_PLATFORM_API QORColorMap {
public:
    /// The entries that have a meaning; those below `Highlight` are a palette for the application.
    enum Entry : int {
        Highlight = 240,
        Preselection = 241,
        Lowlight = 242,
        Edge = 243,
        Grey = 244,
        Cyan = 245,
        Magenta = 246,
        Blue = 247,
        Yellow = 248,
        Green = 249,
        Background = 250,  ///< Follows the support's background colour.
        Red = 251,
        Black = 252,
        Foreground = 253,  ///< The colour of a new attribute set.
        White = 254,
        TrueColor = 255,  ///< No entry: the attribute set carries its colour itself.
    };

    QORColorMap();

    /// Components from 0 to 255, or from 0 to 1, clamped. An index outside the map is ignored.
    void SetColor(int index, int red, int green, int blue);
    void SetColor(int index, float red, float green, float blue);

    /// An index outside the map gives the foreground colour.
    QORRgba GetColor(int index) const { return m_entries[IsEntry(index) ? index : Foreground]; }
    void GetColor(int index, int& red, int& green, int& blue) const;
    void GetColor(int index, float& red, float& green, float& blue) const;

private:
    static bool IsEntry(int index) { return index >= 0 && index < TrueColor; }

    std::array<QORRgba, TrueColor> m_entries;
};

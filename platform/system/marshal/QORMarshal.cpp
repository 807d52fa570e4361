#include "qor/system/QORMarshal.h"

#include <algorithm>
#include <bit>

static_assert(std::endian::native == std::endian::little, "stored streams hold little-endian numbers");

bool QORStreamer::ReadBytes(void* target, std::size_t size) {
    m_good = m_good && size <= m_rest.size();
    if (!m_good)
        return false;
    std::copy_n(m_rest.data(), size, static_cast<char*>(target));
    m_rest.remove_prefix(size);
    return true;
}

int QORMarshal::ReadNextLength() {
    const std::size_t start = m_position;
    int length = 0;
    *this >> length;
    m_good = m_good && length >= 0 && std::size_t(length) <= m_bytes.size() - m_position;
    m_position = start;
    return m_good ? length : 0;
}

std::string QORMarshal::ReadText() {
    int length = ReadNextLength();
    std::string text(length, '\0');
    Read(text.data(), &length);
    return text;
}

void QORMarshal::Rewind() {
    m_position = 0;
    m_good = true;
}

void QORMarshal::DropReadBytes() {
    m_bytes.erase(0, std::exchange(m_position, 0));
    m_bytes.shrink_to_fit();
}

QORMarshal& QORMarshal::Append(const void* source, std::size_t size) {
    m_bytes.append(static_cast<const char*>(source), size);
    return *this;
}

bool QORMarshal::Take(void* target, std::size_t size) {
    m_good = m_good && QORStreamer(m_bytes.data() + m_position, m_bytes.size() - m_position).ReadBytes(target, size);
    if (m_good)
        m_position += size;
    return m_good;
}

void QORMarshal::WriteBlock(const void* block, int length) {
    const int size = block ? std::max(length, 0) : 0;
    *this << size;
    if (size > 0)
        Append(block, size);
}

bool QORMarshal::ReadBlock(void* block, int* length) {
    const int room = block && length ? *length : 0;
    int size = ReadNextLength();
    m_good = m_good && size <= room;
    *this >> size;
    Take(block, size);
    if (length)
        *length = m_good ? size : 0;
    return m_good;
}

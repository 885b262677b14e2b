/*
 * Reads a file while tracking its position itself, seeking only when a read does not continue
 * where the last one ended. On the first failure it closes the file, so every later read returns
 * false. Reads can also feed a checksum, which SumToEnd completes up to the length learnt when the
 * file was opened.
 */
#include "core/card/BoundedFileReader.h"

#include <algorithm>

namespace core {

BoundedFileReader::BoundedFileReader(FileSystem& fs, const std::string& path) {
    auto opened = fs.Open(path, OpenMode::Read);
    if (!opened.ok()) {
        m_failure = opened.error();
        return;
    }
    auto length = (*opened)->Length();
    if (!length.ok()) {
        m_failure = length.error();
        return;
    }
    m_file = std::move(*opened);
    m_length = *length;
}

bool BoundedFileReader::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) {
    if (!m_file) return false;
    if (offset != m_position) {
        if (const auto sought = m_file->Seek(offset); !sought.ok()) return Fail(sought.error());
        m_position = offset;
    }
    const auto got = ReadFully(*m_file, buffer);
    if (!got.ok()) return Fail(got.error());
    m_position += *got;
    // The file grew shorter since it was opened, or lied about its length.
    if (*got != buffer.size()) return Fail(FileError(FileErrorCause::EndOfFile, m_file->Path()));
    // Only bytes that extend the sum exactly are added, so rereading earlier bytes or jumping
    // ahead leaves it unchanged.
    if (m_sum && offset == m_sum->Length()) m_sum->Add(buffer);
    return true;
}

bool BoundedFileReader::SumToEnd(std::span<std::uint8_t> buffer) {
    if (!m_sum) return true;
    while (m_sum->Length() < m_length) {
        // Each step reads at most one buffer's worth. A remainder of 100 bytes with a 64-byte
        // buffer takes reads of 64 and then 36.
        const auto size =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), m_length - m_sum->Length()));
        if (!ReadAt(m_sum->Length(), buffer.first(size))) return false;
    }
    return true;
}

bool BoundedFileReader::Fail(const std::optional<FileError>& error) {
    m_file.reset();
    m_failure = error.value_or(FileError(FileErrorCause::Generic, ""));
    return false;
}

}  // namespace core

/*
 * Maps each FileErrorCause to a sentence with a %1 where the file's name goes. It translates that
 * sentence under the context "FileError" and then puts the name in. Template holds the
 * untranslated sources. The public functions differ in whether they translate and whether they
 * substitute.
 */
#include "core/text/FileErrorText.h"

#include <string_view>

#include "core/text/Catalogue.h"
#include "core/text/Translate.h"

namespace core {

namespace {

const char* Template(FileErrorCause cause) {
    switch (cause) {
    case FileErrorCause::FileNotFound: return TAVREL_TRANSLATE_NOOP("FileError", "没有找到 %1。");
    case FileErrorCause::BadPath: return TAVREL_TRANSLATE_NOOP("FileError", "%1 中包含无效的路径。");
    case FileErrorCause::TooManyOpenFiles:
        return TAVREL_TRANSLATE_NOOP("FileError", "无法打开 %1 因为太多文件已被打开。");
    case FileErrorCause::AccessDenied: return TAVREL_TRANSLATE_NOOP("FileError", "对 %1 的存取被拒绝。");
    case FileErrorCause::InvalidFile:
        return TAVREL_TRANSLATE_NOOP("FileError", "一个无效的文件柄与 %1 相关联。");
    case FileErrorCause::DirectoryFull:
        return TAVREL_TRANSLATE_NOOP("FileError", "该目录已满，无法创建 %1。");
    case FileErrorCause::BadSeek: return TAVREL_TRANSLATE_NOOP("FileError", "对 %1 进行查找失败。");
    case FileErrorCause::HardIO:
        return TAVREL_TRANSLATE_NOOP("FileError", "在存取 %1 时一个硬件输入/输出错误被报告。");
    case FileErrorCause::SharingViolation:
        return TAVREL_TRANSLATE_NOOP("FileError", "在存取 %1 时发生共享违例。");
    case FileErrorCause::LockViolation: return TAVREL_TRANSLATE_NOOP("FileError", "在存取 %1 时发生锁违例。");
    case FileErrorCause::DiskFull: return TAVREL_TRANSLATE_NOOP("FileError", "在存取 %1 时磁盘已满。");
    case FileErrorCause::EndOfFile:
        return TAVREL_TRANSLATE_NOOP("FileError", "试图越过其尾端对 %1 进行读写。");
    // The file is named elsewhere in the box; the sentence is about the card.
    case FileErrorCause::ReadBackMismatch:
        return TAVREL_TRANSLATE_NOOP("FileError",
                                     "写入校验失败：卡上读回的内容与写入的不同，这张卡可能已损坏。");
    case FileErrorCause::TooLarge:
        return TAVREL_TRANSLATE_NOOP("FileError", "%1 比任何有效的卡文件都大，已保持原样，没有写入。");
    case FileErrorCause::NotRegularFile:
        return TAVREL_TRANSLATE_NOOP("FileError", "%1 不是一个普通文件，无法读写。");
    case FileErrorCause::Damaged: return TAVREL_TRANSLATE_NOOP("FileError", "%1 已损坏，无法使用。");
    // Generic, and any value the switch does not list, falls through to the general sentence
    // returned below.
    case FileErrorCause::Generic: break;
    }
    return TAVREL_TRANSLATE_NOOP("FileError", "在对 %1 进行访问时发生了一个不明错误。");
}

}  // namespace

const char* FileErrorTemplate(FileErrorCause cause) { return Say("FileError", Template(cause)); }

// Checked on the untranslated source, so the answer does not depend on the catalogue in use.
// ReadBackMismatch's sentence has no %1, so for it the answer is false.
bool FileErrorTextNamesFile(FileErrorCause cause) {
    return std::string_view(Template(cause)).find("%1") != std::string_view::npos;
}

const char* UnnamedFileText() { return Say("FileError", TAVREL_TRANSLATE_NOOP("FileError", "一未命名文件")); }

std::string FileErrorText(const FileError& error) {
    std::string text = FileErrorTemplate(error.cause());
    // An empty path is named by the translated unnamed-file text instead.
    const std::string name = error.path().empty() ? std::string(UnnamedFileText()) : error.path();
    const auto at = text.find("%1");
    // Only the first %1 is replaced. A template or translation without one leaves the name out, as
    // for ReadBackMismatch.
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace core

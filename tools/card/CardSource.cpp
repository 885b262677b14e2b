/*
 * Shared plumbing for the card tool's commands. It holds one context for the process (file system,
 * document size limit, history place) and the name of the file currently being worked on. It also
 * writes complaints to stderr, runs a command so that exceptions become failures, reads whole
 * input files under a size limit, and decodes card documents. Callers note each file through
 * NoteWorkingOn before touching it, so that RunGuarded can name that file if something throws.
 */
#include "tools/card/CardSource.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <new>
#include <span>

#include "core/cardjson/CardJson.h"
#include "core/text/CardWords.h"
#include "core/text/FileErrorText.h"
#include "tools/card/PendingWrite.h"
#include "tools/card/Commands.h"

namespace cardtool {

using namespace core::cardjson;

namespace {

// A function-local static written by NoteWorkingOn and read only by RunGuarded's handler.
std::string& WorkingOn() {
    static std::string path;
    return path;
}

}  // namespace

// One context for the whole process; tests replace its members before running commands.
ToolContext& Context() {
    static ToolContext context;
    return context;
}

void NoteWorkingOn(const std::string& path) { WorkingOn() = path; }

core::history::WriteRecorder ToolRecorder() {
    const ToolContext& context = Context();
    // Without a history place, the recorder is built on the card's file system alone.
    if (!context.history) return core::history::WriteRecorder(*context.fs);
    return core::history::WriteRecorder(*context.fs, context.history->root, *context.history->fs);
}

void RunGuarded(const std::string& command, int& exitCode, const std::function<void()>& work) {
    // Cleared first so that a failure is never blamed on a file from an earlier command.
    NoteWorkingOn("");
    const auto stopped = [&](const std::string& why) {
        const std::string& file = WorkingOn();
        Complain(command, file.empty() ? why : file + ": " + why);
        exitCode = kExitFailed;
    };
    try {
        work();
    } catch (const std::bad_alloc&) {
        stopped(std::string(core::CardWord("tool.out-of-memory")));
    } catch (const std::exception& e) {
        stopped(std::string(core::CardWord("tool.unexpected")) + e.what());
    }
}

std::string WithValue(std::string_view what, const std::string& value, std::string_view mark) {
    std::string text(what);
    // Searching resumes past the inserted value so it is never matched again: "%1-%1" with "x"
    // becomes "x-x".
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

void Complain(const std::string& command, const std::string& text) {
    std::cerr << "tavrel-card " << command << ": " << text << '\n';
}

void ComplainOf(const std::string& command, const std::optional<core::FileError>& error, const std::string& path) {
    // With no error given, the complaint is the generic one about `path`.
    Complain(command, core::FileErrorText(error.value_or(core::FileError(core::FileErrorCause::Generic, path))));
}

void ComplainOfWrite(const std::string& command, const core::Failure& failure) {
    // A failure without a file error becomes the generic cause with an empty path.
    const core::FileError error = failure.error.value_or(core::FileError(core::FileErrorCause::Generic, ""));
    const std::string text = core::FileErrorText(error);
    // A sentence about the card does not say which file: the tool says it first.
    Complain(command, core::FileErrorTextNamesFile(error.cause()) ? text : error.path() + ": " + text);
}

bool FolderListed(const std::string& command, const std::string& folder) {
    NoteWorkingOn(folder);
    // Listing only checks that the folder is readable; once it is, SettleCard runs for it.
    const auto listed = Context().fs->ListFolder(folder);
    if (listed.ok()) {
        SettleCard(command, folder);
        return true;
    }
    ComplainOf(command, listed.error(), folder);
    return false;
}

namespace {

// A path given in UTF-8 as the file system of this platform takes it.
std::filesystem::path NativePath(const std::string& utf8) {
    // Building from a u8string makes the bytes be taken as UTF-8, whatever the platform's narrow
    // encoding is.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

std::optional<std::string> DocumentText(const std::string& command, const std::string& file) {
    // The limit is Context().largestDocument, so tests can lower it.
    return InputText(command, file, Context().largestDocument, core::CardWord("problem.too-large"));
}

std::optional<std::string> InputText(const std::string& command, const std::string& file, std::uint64_t limit,
                                     std::string_view tooLarge) {
    const auto fail = [&](const std::optional<core::FileError>& error) -> std::optional<std::string> {
        ComplainOf(command, error, file);
        return std::nullopt;
    };
    NoteWorkingOn(file);
    // Through the tool's own file layer: Windows gets the UTF-8 path right, and a document that
    // another program holds is reported as held, not as missing.
    auto opened = Context().fs->Open(file, core::OpenMode::Read);
    if (!opened.ok()) return fail(opened.error());
    const auto length = (*opened)->Length();
    if (!length.ok()) return fail(length.error());
    // The file is read whole: a larger one is not read into memory at all.
    if (*length > limit) {
        Complain(command, file + ": " + WithValue(tooLarge, std::to_string(limit)));
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(*length), '\0');
    const auto read = core::ReadFully(**opened, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    if (!read.ok()) return fail(read.error());
    // The text is trimmed to the bytes actually read, which may be fewer than the reported length.
    text.resize(*read);
    return text;
}

void ComplainAbout(const std::string& command, const std::string& file, const DocumentError& e) {
    // The place in the card's own words where there are some: a JSON pointer's field names are
    // not the language spoken.
    const std::string words = PlaceWords(e.pointer);
    // The card's own words come first. Without them, a problem with the whole document (empty
    // pointer) names the file; otherwise the raw pointer is shown.
    std::string where = !words.empty() ? words : e.pointer.empty() ? file : e.pointer;
    if (e.line > 0) {
        where += ": " + WithValue(WithValue(core::CardWord("place.line-column"), std::to_string(e.line)),
                                  std::to_string(e.column), "%2");
    }
    // The problem code is looked up as "problem." followed by the code.
    Complain(command, where + ": " + std::string(core::CardWord("problem." + e.problem)));
}

std::optional<CardImage> CardOfDocument(const std::string& command, const std::string& file) {
    const auto text = DocumentText(command, file);
    if (!text) return std::nullopt;
    DecodedCard decoded = CardFromText(*text);
    // A decoded card carries either a card or an error; with an error, the complaint is made and
    // nothing is returned.
    if (!decoded.error) return std::move(decoded.card);
    ComplainAbout(command, file, *decoded.error);
    return std::nullopt;
}

bool IsDocumentFile(const std::string& path) {
    std::error_code ignored;
    // The error_code overload makes a missing or inaccessible path give false instead of throwing.
    return std::filesystem::is_regular_file(NativePath(path), ignored);
}

bool AnyUnreadable(const CardImage& card) {
    for (const auto& file : card.files) {
        // Empty slots are skipped. Read and Absent both count as readable, so any other state
        // makes the card unreadable.
        if (file && file->state != core::CardFileState::Read && file->state != core::CardFileState::Absent) return true;
    }
    return false;
}

}  // namespace cardtool

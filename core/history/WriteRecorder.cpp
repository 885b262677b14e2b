/*
 * Wraps writes to card files so that each one leaves a history entry. Before and BeforeHeld keep
 * the file's current bytes in its card's history, and After keeps the new bytes and adds an entry
 * when the content changed. Any write that changed a file without a copy sets m_missed, which
 * TakeMissedCopy reads and clears. SettlePending collects plan settlements and a refused-settings
 * notice in m_settled, which TakeSettlements hands out and empties.
 */
#include "core/history/WriteRecorder.h"

#include <chrono>
#include <utility>

#include "core/fs/Path.h"
#include "core/history/PendingPlan.h"

namespace core::history {

WriteRecorder::WriteRecorder(FileSystem& card, std::optional<std::string> root, FileSystem& history)
    : m_card(card), m_root(std::move(root)), m_history(history) {}

CardHistory WriteRecorder::HistoryOf(const std::string& cardFolder) const {
    // The cap is read from the root's settings each time a history is built.
    return CardHistory(m_history, m_root, cardFolder, CapOfRoot(m_history, m_root).bytes);
}

void WriteRecorder::KeepSource(const std::string& cardFolder, std::span<const std::uint8_t> bytes) {
    // Cleared first, so a source that cannot be kept leaves the next entries naming none, not an
    // earlier one.
    m_source.reset();
    if (!m_root) return;
    CardHistory history = HistoryOf(cardFolder);
    if (const auto kept = history.KeepBytes(bytes); kept.ok()) m_source = *kept;
}

bool WriteRecorder::TakeMissedCopy() {
    const bool missed = m_missed;
    m_missed = false;
    return missed;
}

void WriteRecorder::SettlePending(const std::string& cardFolder) {
    // The refused-settings notice is given once in the recorder's life, on its first settle.
    if (!m_settingsTold) {
        m_settingsTold = true;
        if (auto refused = CapOfRoot(m_history, m_root).refused) {
            m_settled.push_back({PlanOutcome::SettingsRefused, {std::move(*refused)}, {}});
        }
    }
    PlanSettlement settled = SettlePendingPlan(*this, cardFolder);
    // Settlements with outcome None are not stored, so TakeSettlements gives only plans that
    // existed.
    if (settled.outcome != PlanOutcome::None) m_settled.push_back(std::move(settled));
}

std::vector<PlanSettlement> WriteRecorder::TakeSettlements() { return std::exchange(m_settled, {}); }

WriteRecorder::Snapshot WriteRecorder::Before(const std::string& path) {
    if (!m_root) return {};
    auto opened = m_card.Open(path, OpenMode::Read);
    if (!opened.ok()) {
        // Only FileNotFound means the file is absent, which is known with no version. Any other
        // open failure leaves the content unknown.
        const bool absent = opened.error() && opened.error()->cause() == FileErrorCause::FileNotFound;
        return {absent, std::nullopt};
    }
    return BeforeHeld(path, opened->get());
}

WriteRecorder::Snapshot WriteRecorder::BeforeHeld(const std::string& path, File* held) {
    if (!m_root) return {};
    // A null handle stands for a file that does not exist.
    if (!held) return {true, std::nullopt};
    CardHistory history = HistoryOf(FolderOf(path));
    // Keeping the bytes names them. A failure to keep, such as a full disk or the cap, makes the
    // snapshot unknown.
    const auto kept = history.Keep(*held);
    if (!kept.ok()) return {};
    return {true, *kept};
}

void WriteRecorder::After(const std::string& path, Command command, const Snapshot& before, bool written) {
    if (!before.known) {
        // Without the bytes before, a write that went through has nothing to go back to.
        m_missed = m_missed || written;
        return;
    }
    // The after state is read through Before, so its bytes are kept too.
    const Snapshot after = Before(path);
    if (!after.known) {
        m_missed = m_missed || written;
        return;
    }
    // Identical versions, both absent or the same sha256, add no entry and count as no miss.
    if (after.version == before.version) return;  // the file is as it was: nothing to record

    Entry entry;
    entry.unixMillis = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    entry.file = NameOf(path);
    entry.command = command;
    entry.before = before.version;
    entry.after = after.version;
    entry.source = m_source;
    CardHistory history = HistoryOf(FolderOf(path));
    // A failed Add counts as missed even if the write itself failed.
    if (!history.Add(entry).ok()) m_missed = true;
}

}  // namespace core::history

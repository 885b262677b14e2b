#include "core/check/ProgramInPlace.h"

#include <algorithm>

#include "core/card/CardReader.h"
#include "core/check/CardCheck.h"

namespace core {

Result<std::vector<Finding>> CheckProgramInPlace(FileSystem& fs, const std::string& folder, CardFileId id,
                                                 std::span<const TimerData> timers) {
    const auto listed = fs.ListFolder(folder);
    if (!listed.ok()) return listed.failure();
    const FolderNames names(*listed);
    Card card = ReadCard(fs, folder);
    const std::vector<Finding> before = CheckCard(card, names);

    // The file as the save would leave it: read whole, holding the new timers.
    CardFile& file = card.files[CardFileIndex(id)];
    if (file.state != CardFileState::Read) file.program = static_cast<std::uint16_t>(id.program);
    file.state = CardFileState::Read;
    file.damage.reset();
    file.failure.reset();
    file.timers.assign(timers.begin(), timers.end());
    std::vector<Finding> after = CheckCard(card, names);

    // Findings elsewhere count only when the new timers brought them: each one of `before`
    // cancels one equal finding.
    std::vector<Finding> old = before;
    const std::string name = CardFileName(id.kind, id.program);
    std::vector<Finding> findings;
    for (Finding& finding : after) {
        if (finding.file != name) {
            const auto known = std::find(old.begin(), old.end(), finding);
            if (known != old.end()) {
                old.erase(known);
                continue;
            }
        }
        findings.push_back(std::move(finding));
    }
    return findings;
}

}  // namespace core

/*
 * Turns a DraftRefusal into the sentence the bulk editor shows: a table of templates indexed by
 * DraftProblem, passed through Say under the context "Draft", then filled in with the 1-based
 * numbers of the refused rows.
 */
#include "core/editing/DraftTexts.h"

#include <array>
#include <cstddef>

#include "core/text/Catalogue.h"

namespace core {

namespace {

// One sentence for each DraftProblem, in the order of the enumeration.
constexpr std::array kProblemTexts = {
    TAVREL_TRANSLATE_NOOP("Draft", "没有选中任何行。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行不存在。"),
    TAVREL_TRANSLATE_NOOP("Draft", "一个程序最多只能有 512 个定时，请先删除多余的行再保存。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：定时模式、播放模式或循环模式不在可选的范围内。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：时间超出范围（时 0-23，分和秒 0-59）。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：星期只能是星期日到星期六。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：特殊时程的定时没有星期。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：电源只能是电源1、电源2、电源3、外扩电源和保持电源。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：分区只能是 1 到 16。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：收音机频率只能是 87.5MHz 到 108.0MHz 的频道。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行不是收音定时，没有收音机频率。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行不是音乐定时，没有音乐文件、存储位置、播放模式和循环模式。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：音乐文件太多，程序文件存不下（一个定时最多 65535 个）。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：音乐文件名最长 260 个字符。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行移动后将晚于 23:59:59，没有移动任何行。"),
    TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行移动后将早于 00:00:00，没有移动任何行。"),
    TAVREL_TRANSLATE_NOOP("Draft", "该程序已被其他程序修改，没有写入；草稿保持不变。"),
};
// The table has one entry for every enumerator up to FileChanged, the last one. Adding a problem
// without its sentence fails here instead of indexing past the table.
static_assert(kProblemTexts.size() == static_cast<std::size_t>(DraftProblem::FileChanged) + 1);

}  // namespace

// Looks the sentence up by the enumerator's numeric value, so the table and the enumeration must
// stay in the same order.
const char* DraftProblemTemplate(DraftProblem problem) {
    return Say("Draft", kProblemTexts[static_cast<std::size_t>(problem)]);
}

// Shows each 0-based row as row+1, joined by ", ". For example, {2, 4, 11} gives "3, 5, 12". No
// rows give an empty string.
std::string RowNumbersText(std::span<const std::size_t> rows) {
    std::string text;
    for (std::size_t row : rows) {
        if (!text.empty()) text += ", ";
        text += std::to_string(row + 1);
    }
    return text;
}

// Only the first "%1" is replaced. Sentences without one, such as NoRowsChosen, TooManyRows and
// FileChanged, are returned as they stand, whatever rows the refusal carries.
std::string DraftRefusalText(const DraftRefusal& refusal) {
    std::string text = DraftProblemTemplate(refusal.problem);
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, RowNumbersText(refusal.rows));
    return text;
}

}  // namespace core

/*
 * Turns timetable problems, dropped bells and row-text errors into the user's messages. Each
 * message template comes from the "Draft" catalogue through Say. Line and column numbers go in
 * with WithNumber, and period names, bell names and times go in with Filled.
 */
#include <span>
#include <string>
#include <string_view>

#include "core/editing/DraftTexts.h"
#include "core/editing/TableText.h"
#include "core/text/Catalogue.h"

namespace core {

namespace {

// `text` with `number` where `mark` ("%1", "%2") stands.
std::string WithNumber(std::string text, std::string_view mark, std::size_t number) {
    // Only the first `mark` is replaced; a text without it comes back unchanged.
    const auto at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(number));
    return text;
}

// Gives the untranslated source text, which TimetableProblemTemplate then translates.
const char* TimetableSource(TimetableProblem problem) {
    switch (problem) {
    case TimetableProblem::TooFewFields:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：应写成“名称, 开始时间, 结束时间”，缺少字段。");
    case TimetableProblem::TooManyFields:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：只能有名称、开始时间、结束时间和铃声四个字段。");
    case TimetableProblem::BadBells:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：第四个字段应写这节响的铃：预备铃、上课铃、下课铃，或“无”。");
    case TimetableProblem::BadTime:
        return TAVREL_TRANSLATE_NOOP("Draft",
                                     "第 %1 行：时间应写成 HH:MM 或 HH:MM:SS，在 00:00 到 23:59:59 之间。");
    case TimetableProblem::EndBeforeStart:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：结束时间早于开始时间。");
    case TimetableProblem::NotUtf8:
        return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：不是 UTF-8 编码的文字。");
    case TimetableProblem::NoPeriods: return TAVREL_TRANSLATE_NOOP("Draft", "课表中没有任何一节课。");
    case TimetableProblem::TooLarge:
        return TAVREL_TRANSLATE_NOOP("Draft", "课表太大：最多读取 1048576 字节。");
    case TimetableProblem::TooManyPeriods: return TAVREL_TRANSLATE_NOOP("Draft", "课表最多只能有 512 节。");
    }
    // Reached only for a value outside the enum, which gets the missing-fields message.
    return TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：应写成“名称, 开始时间, 结束时间”，缺少字段。");
}

// `text` with values[0] where %1 stands, values[1] where %2 stands...: in one pass, so that a
// value holding "%2" stays as it is.
std::string Filled(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // "%1" maps to index 0. A '%' as the last character, or one followed by a non-digit or a
        // digit past the values (for example "%9" with five values), gives an index out of range
        // and is copied as it is.
        const std::size_t value = at + 1 < text.size() ? static_cast<std::size_t>(text[at + 1] - '1') : values.size();
        if (text[at] == '%' && value < values.size()) {
            filled += values[value];
            // Skips the digit so it is not copied after the value.
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace

const char* BellKindName(BellKind kind) {
    switch (kind) {
    case BellKind::Preparatory: return Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "预备铃"));
    case BellKind::Start: return Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "上课铃"));
    // End leaves the switch and shares the final return, as does any value outside the enum.
    case BellKind::End: break;
    }
    return Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "下课铃"));
}

const char* DroppedBellTemplate(const DroppedBell& bell) {
    // With `byBell`, %4 and %5 name the period and bell that ring instead. Without it, %4 names
    // the period the bell falls inside, and the empty fifth value goes unused.
    return bell.byBell ? Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "%1的%2（%3）不响：%4的%5在同一时间响。"))
                       : Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "%1的%2（%3）不响：它落在%4之内。"));
}

std::string DroppedBellText(const DroppedBell& bell, std::span<const Period> periods) {
    // A period index past `periods` gives an empty name rather than reading out of range.
    const auto nameOf = [&](std::size_t p) { return p < periods.size() ? periods[p].name : std::string(); };
    const std::string values[] = {nameOf(bell.period), BellKindName(bell.kind), TimeOfDayText(bell.at),
                                  nameOf(bell.by), bell.byBell ? BellKindName(*bell.byBell) : ""};
    return Filled(DroppedBellTemplate(bell), values);
}

const char* TimetableProblemTemplate(TimetableProblem problem) {
    return Say("Draft", TimetableSource(problem));
}

std::string TimetableErrorText(const TimetableError& error) {
    return WithNumber(TimetableProblemTemplate(error.problem), "%1", error.line);
}

const char* RowTextErrorTemplate(const RowTextError& error) {
    // Column 0 stands for the whole row not being a timer the pages could enter.
    if (error.column == 0)
        return Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行：这一行不是页面上能输入的定时。"));
    return Say("Draft", TAVREL_TRANSLATE_NOOP("Draft", "第 %1 行第 %2 列：这一列不能填这个值。"));
}

std::string RowTextErrorText(const RowTextError& error) {
    return WithNumber(WithNumber(RowTextErrorTemplate(error), "%1", error.line), "%2", error.column);
}

}  // namespace core

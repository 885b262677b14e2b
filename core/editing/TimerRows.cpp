/*
 * Reads a record's start and end into TimeOfDay values, and builds the row a new timer starts
 * from: all zones, with Monday to Friday set only for a general program.
 */
#include "core/editing/ProgramDraft.h"

namespace core {

TimeOfDay StartOf(const TimerRecord& record) {
    return {record.startHour, record.startMinute, record.startSecond};
}

TimeOfDay EndOf(const TimerRecord& record) { return {record.endHour, record.endMinute, record.endSecond}; }

TimerData NewRow(CardFileKind kind) {
    TimerData row;
    row.record.weekdays = kind == CardFileKind::GeneralSchedule ? kMondayToFriday : 0;
    row.record.zones = kAllZones;
    return row;
}

}  // namespace core

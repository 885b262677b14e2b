#pragma once

#include <QString>

#include "pages/overview/CardOverview.h"

namespace pages {

// Writes a PDF report of the whole card to `path`, titled with `site` (the school or site, none
// when empty): each program's timers as a table with its week picture, the date lists as a year
// calendar, the findings and a block to sign. Touches no widget, so it runs on a worker thread.
// False when the file cannot be written.
bool WriteReport(const QString& path, const CardOverview& overview, const QString& site = {});

}  // namespace pages

#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/editing/ProgramDraft.h"

namespace core {

// Gathers, row by row, the refusal of rows that break a rule: the problem of the first row found
// with one, naming every row with that same problem, so that one sentence covers them all.
class ProblemRows {
public:
    void Add(std::size_t row, std::optional<DraftProblem> problem) {
        if (!problem || (m_problem && problem != m_problem)) return;
        m_problem = problem;
        m_rows.push_back(row);
    }
    // None when no row had a problem.
    DraftAnswer Refusal() && {
        if (!m_problem) return std::nullopt;
        return DraftRefusal{*m_problem, std::move(m_rows)};
    }

private:
    std::optional<DraftProblem> m_problem;
    std::vector<std::size_t> m_rows;
};

}  // namespace core

/*
 * Shows a long list through a small set of reused widgets. Scrolling and changes to the rows lead
 * to `showReach`, which compares the span of indices wanted now with the one made before. Rows
 * that left the span are hidden and become spares, and `show` draws on these before it makes new
 * ones. Hidden spares stay children of the content.
 */
#include "gui/RowList.h"

#include <algorithm>
#include <cmath>

namespace gui {
namespace {

/// Lines made beyond each edge of the view, so that a slow scroll finds its next line ready.
constexpr int kMarginLines = 1;

} // namespace

RowList::RowList(engine::Engine& engine, Size size) : ScrollView(engine, size) {}

void RowList::setRows(Make make, Fill fill) {
    for (const auto& [index, row] : m_shown) row->removeFromParent();
    for (const auto& row : m_spare) row->removeFromParent();
    m_shown.clear();
    m_spare.clear();
    m_made = {};
    m_make = std::move(make);
    m_fill = std::move(fill);
    showReach(true);
}

void RowList::setGrid(Size cell, int columns, Vec2 rowAt) {
    m_cell = cell;
    // At least one column, because `lines` and `place` divide by it.
    m_columns = std::max(columns, 1);
    m_rowAt = rowAt;
    setCount(m_count);
}

void RowList::setCount(int count) {
    m_count = std::max(count, 0);
    const float height = static_cast<float>(lines()) * m_cell.height;
    // Resizing the content calls `scrolled`. The flag holds back its pass, which would fill
    // incoming rows just before the full pass below fills them again.
    m_resizing = true;
    setContentSize({size().width, height});
    m_resizing = false;
    showReach(true);
}

void RowList::refill() {
    showReach(true);
}

int RowList::lines() const {
    // Rounds up: 7 rows in 3 columns take (7 + 2) / 3 = 3 lines.
    return (m_count + m_columns - 1) / m_columns;
}

RowList::Span RowList::reach() const {
    if (m_count == 0 || m_cell.height <= 0) return {};
    // The view shows the content from -y to -y + height, measured from the content's bottom.
    const float belowTop = contentSize().height + offset().y - size().height;
    const auto firstLine = static_cast<int>(std::floor(belowTop / m_cell.height)) - kMarginLines;
    const auto lastLine = static_cast<int>(std::ceil((belowTop + size().height) / m_cell.height)) - 1 + kMarginLines;
    const int first = std::max(firstLine, 0) * m_columns;
    const int end = std::min(m_count, (std::min(lastLine, lines() - 1) + 1) * m_columns);
    return first < end ? Span{first, end} : Span{};
}

void RowList::scrolled() {
    ScrollView::scrolled();
    if (!m_resizing) showReach(false);
}

void RowList::showReach(bool again) {
    if (!m_make || !m_fill) return;
    const Span wanted = reach();
    if (!again && wanted.first == m_made.first && wanted.end == m_made.end) return;
    // Spans that don't overlap give a `first` beyond `end`, such as 8 and 5. Then every index
    // counts as gone and the whole wanted span is shown anew.
    const Span kept{std::max(wanted.first, m_made.first), std::min(wanted.end, m_made.end)};
    const auto gone = [&](const Shown& shown) { return shown.index < kept.first || shown.index >= kept.end; };
    for (const auto& shown : m_shown) {
        if (!gone(shown)) continue;
        shown.row->setVisible(false);
        m_spare.push_back(shown.row);
    }
    std::erase_if(m_shown, gone);
    // The rows that stay keep their index, so that a row held elsewhere goes on standing for it.
    if (again) {
        for (const auto& [index, row] : m_shown) {
            place(*row, index);
            m_fill(*row, index);
        }
    }
    for (int index = wanted.first; index < wanted.end; ++index) {
        if (index < kept.first || index >= kept.end) show(index);
    }
    // Scrolling up appends lower indices behind higher ones, so the order has to be restored.
    std::ranges::sort(m_shown, {}, &Shown::index);
    m_made = wanted;
}

void RowList::place(Widget& row, int index) const {
    const int line = index / m_columns, column = index % m_columns;
    row.setPosition(static_cast<float>(column) * m_cell.width + m_rowAt.x,
                    contentSize().height - static_cast<float>(line + 1) * m_cell.height + m_rowAt.y);
}

void RowList::show(int index) {
    Ref<Widget> row;
    if (m_spare.empty()) {
        row = m_make();
        content()->addChild(row);
    } else {
        row = m_spare.back();
        m_spare.pop_back();
    }
    place(*row, index);
    row->setVisible(true);
    m_shown.push_back({index, row});
    m_fill(*row, index);
}

Ref<Widget> RowList::rowAt(int index) const {
    const auto found = std::ranges::find(m_shown, index, &Shown::index);
    return found == m_shown.end() ? Ref<Widget>{} : found->row;
}

int RowList::indexOf(const engine::Node& row) const {
    const auto found = std::ranges::find(m_shown, &row, [](const Shown& shown) { return shown.row.get(); });
    return found == m_shown.end() ? -1 : found->index;
}

// Works from the grid alone, so the row needs no widget yet. The line's rectangle is converted
// from the content's units to the view's.
void RowList::reveal(int index, float duration) {
    if (index < 0 || index >= m_count) return;
    const float top = contentSize().height - static_cast<float>(index / m_columns) * m_cell.height;
    const Rect line{0, top - m_cell.height, contentSize().width, m_cell.height};
    revealArea(content()->transform().apply(line), duration);
}

} // namespace gui

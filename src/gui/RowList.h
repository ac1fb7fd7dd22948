#pragma once

#include <functional>

#include "gui/ScrollView.h"

namespace gui {

/// A scroll view over many rows of one kind that keeps widgets only for the rows in view and a line beyond each
/// edge. A row that scrolls out is hidden and filled again for the next one that scrolls in, so what the list costs
/// follows what shows, not how many rows there are. Rows run from the top, `columns` to a line. It can't be cloned:
/// its rows belong to the screen that fills them.
class RowList : public ScrollView {
public:
    /// Makes an empty row; the list asks only when it has no spare one.
    using Make = std::function<Ref<Widget>()>;
    /// Dresses a row for an index. The list has placed it.
    using Fill = std::function<void(Widget& row, int index)>;

    struct Shown {
        int index = 0;
        Ref<Widget> row;
    };

    explicit RowList(engine::Engine& engine, Size size = {});

    /// Throws away the rows made so far.
    void setRows(Make make, Fill fill);
    /// Each row has a cell of this size; its position goes to `rowAt` from the cell's lower left corner.
    void setGrid(Size cell, int columns = 1, Vec2 rowAt = {});
    /// Fills the rows shown again; the distance scrolled from the top stays, and so do the rows of the indices that
    /// stay in reach.
    void setCount(int count);
    int count() const { return m_count; }
    /// Fills the rows shown again, each for the index it stands for, after a change to what they show.
    void refill();

    /// The rows made and shown now, top down.
    const std::vector<Shown>& shown() const { return m_shown; }
    /// The row shown for that index; empty while it is out of reach.
    Ref<Widget> rowAt(int index) const;
    /// The index that a shown row stands for; -1 for another node.
    int indexOf(const engine::Node& row) const;
    /// Scrolls no further than it takes to show the row of that index, and shows it.
    void reveal(int index, float duration = 0);
    using ScrollView::reveal;

protected:
    void scrolled() override;

private:
    struct Span {
        int first = 0;
        int end = 0;
    };

    Span reach() const;
    void showReach(bool again);
    void show(int index);
    void place(Widget& row, int index) const;
    int lines() const;

    Make m_make;
    Fill m_fill;
    Size m_cell;
    Vec2 m_rowAt;
    int m_columns = 1;
    int m_count = 0;
    /// The span of the rows in `m_shown`.
    Span m_made;
    bool m_resizing = false;
    std::vector<Shown> m_shown;
    std::vector<Ref<Widget>> m_spare;
};

} // namespace gui

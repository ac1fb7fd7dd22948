#pragma once

#include "gui/ScrollView.h"

namespace gui {

/// A scroll view that lines its items up by their sizes, from the top or from the left, each centred across.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void addItem(const Ref<engine::Node>& item);
    void removeAllItems();
    /// In the order of the list, provided that they have the same z.
    std::vector<Ref<engine::Node>> items() const { return content()->children(); }
    void setGap(float gap);
    /// Lines the items up again after one was removed, hidden or resized.
    void arrange();

protected:
    std::unique_ptr<Node> copy() const override;
    void resized() override;

private:
    float m_gap = 0;
};

} // namespace gui

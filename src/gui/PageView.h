#pragma once

#include "gui/ScrollView.h"

namespace gui {

/// Pages side by side, one of which fills the view; a swipe turns to the next. They count from 0.
class PageView : public ScrollView {
public:
    explicit PageView(engine::Engine& engine, Size size = {});

    /// A new empty page of the view's size.
    Ref<Panel> addPage();
    int pageCount() const;
    Ref<Panel> page(int index) const;

    /// The page that is shown, or that the view is gliding to.
    int currentPage() const { return m_current; }
    /// The index is kept within the pages; a duration of 0 jumps.
    void scrollToPage(int index, float duration = kGlideTime);
    /// Hears the current page when the view has come to rest after a swipe or `scrollToPage`, even if the page is the
    /// same; never from inside `scrollToPage`.
    void onPageShown(std::function<void(int index)> handler) { *m_onPageShown = std::move(handler); }

protected:
    std::unique_ptr<Node> copy() const override;
    void resized() override;
    bool wheelTurned(float notches) override;
    void released(Vec2 velocity) override;
    void cameToRest() override;

private:
    void arrangePages();

    int m_current = 0;
    bool m_turning = false;
    Uncloned<std::function<void(int)>> m_onPageShown;
};

} // namespace gui

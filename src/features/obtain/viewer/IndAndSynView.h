#pragma once

#include <string>
#include <vector>

#include "tables/Award.h"
#include "widgets/Popup.h"

namespace obtain {

class Obtain;

/// The viewer's screen: the trail, and for its top target the recipe with the counts held, the stages that drop it or
/// the note of where it is found. Every drawing reads the player state of the moment.
class IndAndSynView : public widgets::Popup {
public:
    IndAndSynView(engine::Engine& engine, Obtain& obtain);

    /// The breadcrumbs of the whole trail, and the top target.
    void showTrail();
    /// The top target.
    void flush();
    /// While touches are on, the bottom button takes the state of its brightness, so a dark compose stays disabled.
    void setTouch(bool enabled);

private:
    /// How many of the top target the player holds, beside a short trail.
    void flushSyn(const std::vector<tables::Award>& materials, int targetId, tables::AwardType targetType);
    void flushStages(const std::vector<int>& stages);
    void flushNote(const std::string& note);
    void setBottom(int name, std::string text);
    void downBtn();

    Obtain& m_obtain;
};

} // namespace obtain

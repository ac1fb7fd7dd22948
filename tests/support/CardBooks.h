#pragma once

#include "support/Driver.h"

namespace skillcards {
class SkillCards;
} // namespace skillcards

namespace support {

/// Gives the account a skill card of grade 1 and no star with so many fragments, under that record id.
void addSkillCard(devserver::state::Account& account, std::int64_t id, int templateId, int patch);

/// Opens the skill-card book and the popup of a card by touch.
class CardBooks {
public:
    explicit CardBooks(Driver& driver) : m_driver(driver) {}

    skillcards::SkillCards& cards();

    /// From the city's card button.
    void openBook();
    /// Opens the book, turns to the entry's page and taps its card, and waits for the popup to come to rest.
    void openPopup(std::int64_t id);
    /// The popup's grade-up or star-up button, and waits for its screen to slide in.
    void openGradeUp();
    void openStarUp();
    /// Waits until the effects of the last reply have played.
    void waitForEffects();

private:
    Driver& m_driver;
};

} // namespace support

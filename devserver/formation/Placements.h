#pragma once

namespace devserver {

struct Context;

/// Moves heroes on the formations and skill cards in the card cases. What is dropped on an occupied place swaps with
/// its occupant or, coming from the list, replaces it.
class Placements {
public:
    explicit Placements(Context& context);
};

} // namespace devserver

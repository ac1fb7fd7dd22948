#pragma once

namespace activities {
class Rewards;
}
namespace campaign {
class Campaign;
}
namespace carddraw {
class CardDraw;
}
namespace challenges {
class Challenges;
}
namespace city {
class City;
}
namespace equipment {
class Equipment;
}
namespace heroes {
class Heroes;
}
namespace inventory {
class Inventory;
}
namespace login {
class Login;
}
namespace player {
class Player;
}
namespace prebattle {
class Prebattle;
}
namespace skillcards {
class SkillCards;
}

namespace tutorial {

/// The features whose screens the guides lead through. The guides know of each only what its guide header,
/// `features/NAME/NAMEGuide.h`, gives out.
struct Screens {
    player::Player& player;
    prebattle::Prebattle& prebattle;
    city::City& city;
    login::Login& login;
    campaign::Campaign& campaign;
    heroes::Heroes& heroes;
    skillcards::SkillCards& skillCards;
    challenges::Challenges& challenges;
    carddraw::CardDraw& cardDraw;
    inventory::Inventory& inventory;
    equipment::Equipment& equipment;
    activities::Rewards& rewards;
};

} // namespace tutorial

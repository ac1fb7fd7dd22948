#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "player/Records.h"

namespace core {
struct Context;
}

namespace player {

struct PlayerEmail {
    struct Attachment {
        int type = 0; ///< An award kind.
        std::int64_t value = 0;
        std::int64_t subValue = 0;
    };

    Id id = 0;
    std::string tite;
    std::int64_t time = 0; ///< Milliseconds since the epoch.
    int state = 0;
    std::string sender;
    int type = 0;
    bool hasAdjunct = false;            ///< An attachment waits to be collected.
    std::optional<std::string> content; ///< Like the attachments, known only once the details have been asked for.
    std::vector<Attachment> award;
};

/// The mailbox's content.
class Emails {
public:
    explicit Emails(core::Context& context);

    std::map<Id, PlayerEmail> byId;
    bool getIsHaveUnReadMail() const;

    /// A list, or the details of one mail, have arrived.
    base::Signal<> changed;
};

} // namespace player

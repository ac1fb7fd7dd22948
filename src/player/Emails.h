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

/// The mailbox's content, and the order in which the mailbox lists it.
class Emails {
public:
    explicit Emails(core::Context& context);

    /// Whether `first` is listed above `second`: unread first, then the newer, then the greater title, then the greater
    /// id.
    static bool scroEmailList(const PlayerEmail& first, const PlayerEmail& second);

    /// The mails by id, changed only through the calls below.
    const std::map<Id, PlayerEmail>& byId() const { return m_byId; }
    /// The mails of `byId` in the mailbox's order, top down. A list is sorted as it arrives; a mail that arrives or
    /// changes alone moves to its place.
    const std::vector<const PlayerEmail*>& listed() const { return m_listed; }
    /// Whether a list has arrived since the login; until then `byId` holds at most the mails pushed since.
    bool hasList = false;
    bool getIsHaveUnReadMail() const;

    /// Each changes the record, or drops it, and raises `changed`. An unknown id is ignored.
    void markRead(Id id);
    void remove(Id id);
    void takeAttachments(Id id);
    /// Forgets the login's mails.
    void clear();

    /// A list, the details of one mail, a new mail, a removal or a change of state.
    base::Signal<> changed;
    /// After `changed`, for the details of a mail: whether the id was unknown before, which makes it a new mail, and
    /// the attachment flag that the record held before.
    base::Signal<const PlayerEmail&, bool, bool> detailsArrived;

private:
    /// Takes the mail out of `m_listed`, if it is there, and puts it back in its place.
    void place(const PlayerEmail& mail);
    void unlist(const PlayerEmail& mail);

    std::map<Id, PlayerEmail> m_byId;
    std::vector<const PlayerEmail*> m_listed;
};

} // namespace player

#pragma once

#include <cstdint>

#include "base/Connection.h"
#include "devserver/Clock.h"
#include "devserver/state.pb.h"

namespace devserver {

struct Context;
class Mail;
class Population;
class Session;

/// The auction house: residents list skill cards and bid; players list theirs, bid and buy out. Diamonds change hands
/// by award pushes, cards travel by mail, and a listing that has run out is settled and mailed about.
class AuctionHouse {
public:
    static constexpr int kPageSize = 6;
    static constexpr int kMostListings = 6;
    static constexpr int kLowestGrade = 4;
    static constexpr int kResidentListings = 24;

    AuctionHouse(Context& context, Population& population, Mail& mail);

    /// Also settles what has run out.
    state::AuctionHouse& house();

private:
    void seed(state::AuctionHouse& house);
    void listForResident(state::AuctionHouse& house, int index);
    void settleExpired();
    void settle(const state::Listing& listing, bool sold);
    void botBid();
    state::Listing& find(std::int64_t id);
    void refundOutbid(const state::Listing& listing);
    void pay(std::int64_t accountId, std::int64_t diamonds, int source);
    bool isResident(std::int64_t accountId);
    std::string nameOf(std::int64_t accountId);
    std::string cardName(const state::Listing& listing) const;
    Time endOf(const state::Listing& listing) const;

    Context& m_context;
    Population& m_population;
    Mail& m_mail;
    base::Connection m_onTick;
    Time m_lastSweep{};
};

} // namespace devserver

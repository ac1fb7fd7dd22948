#pragma once

namespace devserver {

struct Context;

/// Tells the client what its account holds.
class Belongings {
public:
    explicit Belongings(Context& context);

private:
    void bindCollections();
    void bindFormations();

    Context& m_context;
};

} // namespace devserver

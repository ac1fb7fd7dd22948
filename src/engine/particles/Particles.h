#pragma once

#include "engine/Node.h"
#include "engine/particles/ParticleStream.h"

namespace engine {

/// Emits the particles of a file from its origin for as long as it is in the running scene. They take the node's
/// scale, opacity and blend, and move with it unless the file lets them go free. A bad file shows nothing.
class Particles : public Node {
public:
    Particles(Engine& engine, std::string_view path);

    const std::string& path() const { return m_path; }
    /// How many are alive.
    std::size_t count() const;

protected:
    std::unique_ptr<Node> copy() const override;
    void update(float dt) override;
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    std::string m_path;
    std::shared_ptr<const ParticleData> m_data;
    std::vector<ParticleStream> m_streams;
};

} // namespace engine

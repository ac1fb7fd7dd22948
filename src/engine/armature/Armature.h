#pragma once

#include "engine/Node.h"
#include "engine/armature/ArmatureData.h"

namespace engine {

/// A puppet or an effect of bones and pictures. It stands in its rest pose until it plays a movement, and plays while
/// it is in the running scene, hidden or not. The file's origin lies in the middle of the node's size, where the
/// anchor is at first.
///
/// Handlers are never called from within `play`. They may play, stop or remove the armature, which cuts off what
/// was still due of the movement.
class Armature : public Node {
public:
    enum class End {
        Complete,    ///< A one-shot movement is over and holds its last pose.
        LoopComplete ///< One pass of a looping movement is over.
    };
    using EndHandler = std::function<void(End end, std::string_view movement)>;
    using FrameHandler = std::function<void(std::string_view event)>;

    /// Loads the file unless it is cached. A missing or malformed one shows as a placeholder.
    Armature(Engine& engine, std::string_view path);

    const std::string& path() const { return m_path; }
    bool isPlaceholder() const { return m_isPlaceholder; }
    int movementCount() const { return static_cast<int>(m_data->movements.size()); }

    /// Starts from the first frame; with a `length` in seconds, a pass is stretched to it.
    /// A movement that the file lacks is reported and completes at once.
    void play(int index = 0, std::optional<float> length = {});
    /// Holds the present pose.
    void stop();
    /// Holds the pose of a movement at a time, without any events.
    void showFrame(int index, float time);
    bool isPlaying() const { return m_playing; }
    /// Of the movement that was played last; -1 and empty before the first.
    int movementIndex() const { return m_index; }
    std::string_view movementName() const { return movement().name; }

    /// Outlasts `play`.
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = std::max(speed, 0.f); }

    /// Each replaces the handler before it. A clone has none.
    void onMovementEnd(EndHandler handler);
    /// Every event that a frame crosses fires once, in order and before the end of its pass, at any speed.
    void onFrameEvent(FrameHandler handler);

protected:
    std::unique_ptr<Node> copy() const override;
    void update(float dt) override;
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    const ArmatureData::Movement& movement() const;
    void setPlaying(bool playing);
    void endPass();

    std::string m_path;
    std::shared_ptr<const ArmatureData> m_data;
    bool m_isPlaceholder;
    mutable std::vector<ArmatureData::BonePose> m_poses;

    int m_index = -1;
    float m_time = 0;
    std::size_t m_nextEvent = 0;
    float m_speed = 1;
    float m_stretchSpeed = 1;
    bool m_playing = false;
    bool m_interrupted = false;

    // Shared, so that a handler may replace itself while it runs, and calling it allocates nothing.
    Uncloned<std::shared_ptr<const EndHandler>> m_onEnd;
    Uncloned<std::shared_ptr<const FrameHandler>> m_onFrameEvent;
};

} // namespace engine

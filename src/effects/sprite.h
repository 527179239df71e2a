#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "math/rect.h"
#include "math/vector2.h"

class TiXmlElement;

namespace game {

// A rectangle on the screen showing one of several named, animated states;
// child sprites are drawn over it and follow its state names. Holders keep a
// loaded sprite as a template and draw clones, which animate out of step when
// the sprite has a "max_shift".
class Sprite : public math::Rect {
public:
    class State;

    // From a sprite file's "sprite" element. A missing file or one without that
    // element gives an empty sprite silently; a file that does not parse is
    // logged and gives an empty sprite.
    explicit Sprite(const std::string& name);
    // The rectangle from the element's attributes, then Read.
    explicit Sprite(const TiXmlElement* element);
    virtual ~Sprite();

    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // States, child sprites and "max_shift"; the last default state is shown.
    void Read(const TiXmlElement* element);
    // A deep copy that restarts its state and draws a shift of its own; the
    // caller owns it.
    Sprite* Clone() const;

    // Shows the named state from its beginning, and tells the children the
    // same. An unknown name changes nothing, children included.
    void SetState(const std::string& name);
    void AddState(const core::ptr<State>& state);
    // Only this sprite's states; children keep their own setting.
    void HideEffects(bool hidden);

    // At the game clock's time plus the sprite's own shift.
    virtual void Draw();
    // At the given time, without the sprite's own shift.
    virtual void DrawAt(uint32_t time);
    // Returns a finished state to the default state; the time only reaches
    // the children, since the state machine runs on the game clock.
    virtual void UpdateAt(uint32_t time);
    virtual void Update();

    // Children go to the same top-left corner.
    void MoveTo(float x, float y);
    void MoveTo(const math::Vector2& point) { MoveTo(point.x, point.y); }
    // This rectangle only.
    void SetSize(const math::Vector2& size) { Rect::SetSize(size); }

    const core::ptr<State>& GetCurrent() const { return current_; }
    const std::map<std::string, core::ptr<State>>& GetStates() const { return states_; }
    const std::vector<core::ptr<Sprite>>& GetChildren() const { return children_; }
    int32_t GetTimeShift() const { return time_shift_; }

private:
    Sprite() = default;

    bool IsFinished() const;

    std::map<std::string, core::ptr<State>> states_;
    core::ptr<State> current_;
    core::ptr<State> fallback_;
    uint32_t state_start_ = 0;
    int32_t time_shift_ = 0;
    int32_t max_shift_ = 0;
    std::vector<core::ptr<Sprite>> children_;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

// A sound that carries meaning, and the words a player who cannot hear it reads instead.
struct SoundCaption {
    std::string clip;   // the clip it goes with
    std::string text;   // the text key of what the line says
    bool sided = true;  // the line says which side the sound comes from
    float range = 30;   // metres: a sound farther off than this says nothing
};

// The "Captions" setting: while it is on, a short line for each sound that carries meaning
// stands at the bottom of the view for as long as the sound plays, with the side it comes
// from, the newest at the foot. It is sized to keep clear of the prompts, the on-screen
// buttons and the move stick at every window shape. While the setting is off it does no more
// than notice that the preferences have not changed.
class Captions : public platform::Behaviour<Captions> {
  public:
    static constexpr const char* kClassName = "Captions";
    static void Describe(platform::ClassBuilder<Captions>& c);

    std::vector<SoundCaption> sounds;
    platform::ObjectRef box;  // the band the lines stand in
    platform::Ref<platform::TextLabel> text;
    int maxLines = 3;
    float lineHeight = 30;     // reference pixels
    float widest = 760;        // reference pixels
    float clearOfSides = 270;  // reference pixels kept free at each side for the stick and buttons
    // The text keys that say the side a sound comes from, naming the caption's words {text}.
    std::string left = "caption.left", right = "caption.right", ahead = "caption.ahead",
                behind = "caption.behind";

    void Update();
    // The lines shown now, top to bottom.
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    struct Heard {
        const SoundCaption* caption;
        platform::Vec3 at;
        double since;
    };
    bool SettingOn();
    std::vector<Heard> Listen(const platform::SceneObject*& listener);
    const platform::SceneObject* LiveCamera();
    std::string Line(const Heard& h, const platform::SceneObject* listener) const;
    void Show(std::vector<std::string> lines);
    void Fit(int lines);

    uint64_t prefsSeen_ = UINT64_MAX;
    bool on_ = false;
    unsigned long structureSeen_ = 0;
    bool listed_ = false;
    std::vector<platform::Ref<platform::Camera>> cameras_;
    std::vector<std::string> lines_;
};

// sounds.json to clips.
#include "scene/SoundLibrary.h"

#include "scene/ContentReader.h"

namespace oink {

SoundLibrary SoundLibrary::Read(const ContentNode& root, bool synthesize) {
    SoundLibrary library;
    const ContentNode sounds = root["sounds"];
    for (const std::string& name : sounds.Keys()) {
        const ContentNode n = sounds[name];
        SoundRecipe recipe;
        recipe.name = name;
        recipe.synth = n["synth"].String();
        if (!IsKnownSynth(recipe.synth)) n["synth"].Fail("unknown voice \"" + recipe.synth + "\"");
        recipe.length = n["length"].Number(0.01f, 600.0f);
        recipe.pitch = n["pitch"].Number(0.05f, 20.0f);
        AudioClip clip;
        if (synthesize) {
            clip = SynthesizeSound(recipe, 44100);
        } else {
            clip.name = name;
            clip.declaredLength = recipe.length;
        }
        clip.name = name;
        library.clips[name] = std::make_shared<const AudioClip>(std::move(clip));
    }
    return library;
}

// The map's transparent comparison lets a string_view be looked up without building a string.
AudioClipRef SoundLibrary::Find(std::string_view name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
}

// Has no return after the failure, because Fail throws.
AudioClipRef SoundLibrary::Get(std::string_view name, const ContentNode& where) const {
    if (AudioClipRef clip = Find(name)) return clip;
    where.Fail("unknown sound \"" + std::string(name) + "\" (not in sounds.json)");
}

}  // namespace oink

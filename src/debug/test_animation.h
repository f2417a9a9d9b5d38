#pragma once

#include "debug/dropdown.h"
#include "look/toolkit/layered_avatar.h"

namespace mire {

/// The avatar toolkit's test page: drives a layered duck from the keyboard or a dropdown, and spawns more of them.
class TestAnimation : public Behaviour {
public:
    /// Carries an `AnimationAvatar` and an `AnimationControl`.
    Ref<Object> duck;
    /// A state that overrides the keyboard's.
    std::string AtState;
    Ref<Dropdown> DropDown;
    Template duckMasterTemplate;
    /// The documents for ducks spawned from a file, and from the store.
    KV_API::TextAsset testDuckXML, MyDuckAvatar;
    /// Grows with each spawned duck, which puts it in front of the last.
    float depth = 1;

    void awake() override;
    void update() override;

    void AvatarXML() { avatar().Apply(true); }
    void AvatarUpdate() { avatar().Apply(false); }
    void AvatarStringXML();
    /// Puts on the second hat and costume, and turns the duck red.
    void Test();
    void newDuckXML();
    void newDuckStringXML();
    void changeState(std::string astate) { AtState = std::move(astate); }
    void ChangeAction();

private:
    KV_API::AnimationAvatar& avatar() const { return duck->get<KV_API::AnimationAvatar>(); }
    Vec3 nextSpawnPoint();
};

}  // namespace mire

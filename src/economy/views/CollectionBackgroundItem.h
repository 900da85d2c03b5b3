#pragma once

#include <optional>
#include <string>

#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;

/// One table background of the collection: its picture and title when owned, its blurred picture and unlock level
/// while locked, and a mark on the one in use. Its choose button hands an owned background to the window; a spinner
/// turns while the table changes to it.
class CollectionBackgroundItem : public Component {
public:
    static constexpr float LOADING_LOCALROTATE_DURATION = 2.0f;

    Handle<Node> pictureGroup;
    Handle<SpriteImage> picture;
    Handle<Label> titleText;
    Handle<Button> chooseBtn;
    Handle<Node> inUseNode;
    Handle<Node> lockGroup;
    Handle<SpriteImage> blurPicture;
    Handle<Label> unlockLevelText;
    Handle<Node> loadingGroup;
    Handle<Node> loadingImage;
    VELMORA_FIELDS(pictureGroup, picture, titleText, chooseBtn, inUseNode, lockGroup, blurPicture, unlockLevelText,
                   loadingGroup, loadingImage)

    using ShowCommonTip = Action<const std::string&, Action<>>;

    void Init(int backgroundId, Callback<BackgroundData(int)> getBackgroundDataById,
              Action<CollectionBackgroundItem*> onUseAction, ShowCommonTip showCommonTip);
    /// The in-use mark only.
    void RefreshChooseState();
    void StartLoading();
    void StopLoading();
    void LockAllButton();
    void UnlockAllButton();
    int GetBackgroundId() const { return backgroundId; }
    bool IsLoading() const { return loading.IsActive(); }

private:
    void OnClick();

    int backgroundId = 0;
    std::optional<BackgroundData> backgroundData;
    Callback<BackgroundData(int)> getBackgroundDataById;
    Action<CollectionBackgroundItem*> onUseAction;
    /// Kept for the window; the cell shows no tip of its own.
    ShowCommonTip showCommonTip;
    Tween loading;
    bool bound = false;
};

} // namespace Velmora

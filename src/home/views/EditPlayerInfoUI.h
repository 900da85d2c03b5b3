#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "home/views/RowPool.h"
#include "ui/data/ProfileUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class InputField;
class SpriteImage;

/// One avatar of the editor's grid.
struct ProfileIconCellViewData {
    int headID = 0;
    bool isCurrent = false;
    bool selected = false;
};

/// Shows an avatar's portrait (the icon of its item row) and whether it is the chosen one; a tap picks it.
class ProfileIconCellView : public Component {
public:
    Handle<SpriteImage> icon;
    Handle<Node> selectMark;
    VELMORA_FIELDS(icon, selectMark)

    void SetData(const ProfileIconCellViewData& cell, Action<int> onClick);
    void Refresh(bool selected);
    void OnClick();

private:
    int headID = 0;
    Action<int> onClick;
    VELMORA_ACTIONS(OnClick)
};

/// Loads the portrait of an avatar id into a picture; a missing item row or sprite leaves it as it was.
void SetHeadPortrait(SpriteImage* image, int headID);

/// The profile editor (58): the nickname, which takes no spaces and must not be empty, over a grid of every avatar
/// in the avatar table's order, five a row. Confirm stores both through the record and tells the game the
/// player's name or face changed ("user_info_refresh").
class EditPlayerInfoUI : public UIDialogBase {
public:
    void InitExternalData(const std::any& data) override;
    void Refresh();
    void OnSelect(int headID);
    void Confirm();
    void OnValueChanged(const std::string& text);
    /// The name field takes every character but a space.
    static bool OnValidateInput(char32_t c) { return c != U' '; }
    /// Some font of the name's label has the character.
    bool Drawable(char32_t c) const;

    Handle<InputField> nameField;
    Handle<Button> confirmBtn;
    Handle<Node> cellTemplate, cellContainer;
    VELMORA_FIELDS(nameField, confirmBtn, cellTemplate, cellContainer)

    /// The avatar that confirming stores: the picked one, else the stored one.
    int SelectedHeadID() const;

private:
    std::shared_ptr<EditProfileUIData> uiData;
    std::vector<ProfileIconCellViewData> cells;
    RowPool<ProfileIconCellView> cellViews;
    bool bound = false;
    VELMORA_ACTIONS_AFTER(UIDialogBase, Confirm)
};

} // namespace Velmora

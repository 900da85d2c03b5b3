#pragma once

#include <any>
#include <vector>

#include "ui/data/OceanTourUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class CommonrewardItemUI;
class Label;
class Slider;

/// The ocean tour's chart (48): the route's stops over the sea, each with its name and picture, the ones passed
/// ticked, the player's boat at the stop reached and the count of stops. Each stop node holds "Icon", "Name" and
/// "Passed"; stops beyond the record's route are hidden. Its buttons close it.
class OceanTourMainUI : public UIWindowBase {
public:
    std::vector<Handle<Node>> stops;
    Handle<Node> boat;
    Handle<Label> progressTxt;
    Handle<Button> closeBtn;
    Handle<Button> okBtn;
    VELMORA_FIELDS(stops, boat, progressTxt, closeBtn, okBtn)

    void UIInit() override;
    void InitExternalData(const std::any& data) override;
    const OceanTourMainUIData& Data() const { return uiData; }

private:
    void ShowRoute();
    OceanTourMainUIData uiData;
};

/// The closed ocean tour (77): how many fish open it and how many the player has, as a message and a bar. Its
/// buttons close it.
class OceanTourLockUI : public UIWindowBase {
public:
    Handle<Label> messageTxt;
    Handle<Slider> progress;
    Handle<Label> progressTxt;
    Handle<Button> closeBtn;
    Handle<Button> okBtn;
    VELMORA_FIELDS(messageTxt, progress, progressTxt, closeBtn, okBtn)

    void UIInit() override;
    void InitExternalData(const std::any& data) override;

private:
    OceanTourLockUIData uiData;
};

/// A stop of the ocean tour reached (11): the stop's name and its rewards, up to three cells centred on the rays.
/// Collect runs the record's action and closes; the close button only closes.
class OceanTourClaimUI : public UIWindowBase {
public:
    static constexpr float CELL_SPACING = 150;

    Handle<Label> messageTxt;
    std::vector<Handle<CommonrewardItemUI>> rewardItems;
    Handle<Button> claimBtn;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(messageTxt, rewardItems, claimBtn, closeBtn)

    void UIInit() override;
    void InitExternalData(const std::any& data) override;

private:
    void Claim();
    OceanTourClaimUIData uiData;
};

} // namespace Velmora

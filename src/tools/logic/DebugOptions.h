#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Velmora {

class GameCtrl;

enum class DebugOptionKind { Number, OnOff, Switch, Text, Decimal, Button };

/// One entry of the debug options panel: where it is grouped and shown, and how it reads, writes or runs. Numbers,
/// on/off entries, switches and decimals all pass through `get`/`set` as a double (a switch is 0 or 1); texts use
/// `getText`/`setText`; a button has only `run`.
struct DebugOption {
    std::string category;
    int sort = 0;
    std::string name;
    std::string label;
    DebugOptionKind kind = DebugOptionKind::Button;
    bool hasRange = false;
    double min = 0;
    double max = 0;
    std::function<double()> get;
    std::function<void(double)> set;
    std::function<std::string()> getText;
    std::function<void(const std::string&)> setText;
    std::function<void()> run;
};

/// The options of the debug panel as one data list. Each entry reads its value live from, or writes it to, a
/// controller of the logic root, or keeps a value of its own (the amounts and ids the buttons after it use). The
/// panel only draws this list; tests and tools use it without a panel.
class DebugOptions {
public:
    explicit DebugOptions(GameCtrl* gameCtrl);

    /// In the order the panel shows them: categories as they first come, entries by sort number within each.
    const std::vector<DebugOption>& Options() const { return options; }
    std::vector<std::string> Categories() const;
    /// Null when there is no entry of that name.
    DebugOption* Find(const std::string& name);
    /// Every label, for a font atlas that must hold their glyphs.
    std::string AllLabels() const;

    /// Told when the frame-rate switch changes; the view adds or removes its overlay.
    std::function<void(bool)> onShowFps;
    /// Told when the switch of the tappable-area markers changes; windows opened after it follow it.
    std::function<void(bool)> onShowHotArea;
    /// Told when the resolution button runs, with the width and height to apply.
    std::function<void(int, int)> onSetResolution;
    /// The water ripples on or off, the ad service's own inspector, and the home screen's look at its guides after
    /// fish were unlocked: the views supply these.
    std::function<void(bool)> onShowWaterWave;
    std::function<void()> onOpenAdInspector;
    std::function<void()> onTryHomeGuide;
    /// Told when the switch of the level test strip changes; the view puts the strip over the screen or takes it off.
    std::function<void(bool)> onShowTestStrip;

    // The values of its own, with their first values.
    int goldToAdd = 100000;
    int magicStickToAdd = 1;
    int cardDeckToAdd = 12004;
    int betTicketToAdd = 1;
    int betEventFinishedLevelCount = 0;
    int fishToBuy = 40001;
    std::string logs;
    std::string race;
    bool showWaterWave = true;
    bool showFps = false;
    bool showHotArea = false;
    bool showTestStrip = false;
    bool showTweenLog = false;
    int qualityLevel = 0;
    int screenWidth = 750;
    int screenHeight = 1334;
    int slotsResult = 0;
    std::string userId;

private:
    void AddCorePlay();
    void AddEconomy();
    void AddAdsAndLogs();
    void AddFishAndEvents();
    void AddSystem();
    void AddEventsOfHome();
    DebugOption& Add(std::string category, int sort, std::string name, std::string label, DebugOptionKind kind);
    DebugOption& AddButton(std::string category, int sort, std::string name, std::string label,
                           std::function<void()> run);
    DebugOption& AddInt(std::string category, int sort, std::string name, std::string label, int& value, double min,
                        double max);

    GameCtrl* gameCtrl;
    std::vector<DebugOption> options;
};

} // namespace Velmora

#!/usr/bin/env python3
"""What the game shows a player of their own record, reached by taps on home after two wins drawing one.

Home's level button opens the level-up window in its viewing form: OK and a close button, no Collect, and closing it
pays nothing. The settings' Statistics opens the personal centre, whose overview and draw-1 page count the two deals
played and won, none lost, a win rate of 100%, a streak of two and the best deal's score, time and moves as the
profile saved them; its draw-3 page counts nothing. The settings' Best scores lists both wins' scores on the draw-1
page, best first, each with the date and time it was won, and nothing on the draw-3 page. The close buttons of
both windows and of the profile editor bring the settings back, the editor's leaving the nickname as it was. With a
folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import EXPECTED, Game, read_save, shots_folder, start_new_install, verdict, win_and_go_home
from playtest_settings import reach


def back_out(game, top):
    game.ask("guides-done")
    return game.ask("back", must=False).get("ok")


def after(texts, label):
    """The text that follows `label` on the screen, as a figure follows its caption."""
    return texts[texts.index(label) + 1] if label in texts[:-1] else None


def home_takes_taps(game):
    """Home's controls take taps again once the window over it has finished closing."""
    for _ in range(30):
        if game.can_tap("Top/Level"):
            return True
        game.ask("wait 0.1")
    return False


def open_from_settings(game, row, window):
    if game.top() != "SettingUI":
        game.ask("tap Top/Settings")
        game.ask("until SettingUI 10")
    reach(game, row)
    game.ask(f"tap {row}")
    if not game.ask(f"until {window} 10", must=False).get("ok"):
        game.faults.append(f"{row} did not open {window}: {game.ask('windows').get('windows')}")
        return []
    return game.texts()


def level_button(game, folder, out):
    coins = game.ask("coins").get("coins")
    level = read_save(folder, "PlayerProfileSave").get("PlayerCurLevel")
    game.ask("tap Top/Level")
    if not game.ask("until LevelUpDialog 10", must=False).get("ok"):
        game.faults.append(f"the level button opened {game.ask('windows').get('windows')}")
        return
    game.ask(f"shot {out / 'records_level.png'}")
    ends = {path.split("/")[-1] for path in game.targets() if "/LevelUpDialog/" in path}
    if not {"Ok", "CloseBtn"} <= ends or "Collect" in ends:
        game.faults.append(f"the viewing form offers {sorted(ends)}")
    if f"Level {level}" not in game.texts():
        game.faults.append(f"the viewing form does not show level {level}: {game.texts()}")
    for close in ("Ok", "LevelUpDialog/Window/CloseBtn"):
        game.ask(f"tap {close}")
        if not home_takes_taps(game):
            game.faults.append(f"home takes no taps after {close}: {game.ask('windows').get('windows')}")
        game.ask("away 1")
        if game.ask("coins").get("coins") != coins or read_save(folder, "PlayerProfileSave").get(
                "PlayerCurLevel") != level:
            game.faults.append(f"closing the viewing form by {close} paid or changed something")
        if close == "Ok":
            game.ask("tap Top/Level")
            game.ask("until LevelUpDialog 10")
    home_takes_taps(game)


def statistics(game, folder, out):
    profile = read_save(folder, "PlayerProfileSave")
    best = profile["bestSummaryDraw1"]
    minutes, seconds = divmod(best["timeInSecond"], 60)
    texts = open_from_settings(game, "Statistics", "PersonalCenterUI")
    game.ask(f"shot {out / 'records_statistics.png'}")
    wanted = {"Games played": "2", "Games won": "2", "Games lost": "0", "Win rate": "100%",
              "Longest win streak": "2", "High score": str(best["score"]),
              "Best time": f"00:{minutes:02}:{seconds:02}", "Fewest moves": str(best["moves"])}
    for tab in ("Overview", "Draw1"):
        game.ask(f"tap Tabs/{tab}")
        game.ask("wait 0.5")
        texts = game.texts()
        shown = {label: after(texts, label) for label in wanted}
        if shown != wanted:
            game.faults.append(f"the personal centre's {tab} shows {shown}, not {wanted}")
    game.ask("tap Tabs/Draw3")
    game.ask("wait 0.5")
    texts = game.texts()
    if after(texts, "Games played") != "0" or after(texts, "Games won") != "0":
        game.faults.append(f"the draw-3 page counts deals: {texts}")
    game.ask("tap PersonalCenterUI/Window/CloseBtn")
    if not game.ask("until SettingUI 10", must=False).get("ok"):
        game.faults.append(f"the personal centre's close button left {game.ask('windows').get('windows')}")


def best_scores(game, folder, out):
    ranks = read_save(folder, "PlayerProfileSave").get("HighScoreRankDraw1", [])
    scores = sorted((rank["Score"] for rank in ranks), reverse=True)
    texts = open_from_settings(game, "HighScore", "HighScoreUI")
    game.ask(f"shot {out / 'records_best_scores.png'}")
    rows = texts[texts.index("Score") + 1:] if "Score" in texts else []
    # A row: its place, the date, the time and the score.
    shown = [int(rows[i + 3]) for i in range(0, len(rows) - 3, 4) if rows[i] == str(i // 4 + 1)]
    if len(scores) != 2 or shown != scores:
        game.faults.append(f"the best scores show {shown}; the profile holds {scores}")
    if "2026/3/1" not in rows:
        game.faults.append(f"the best scores carry no date of the day they were won: {rows}")
    game.ask("tap Tabs/Draw3")
    game.ask("wait 0.5")
    texts = game.texts()
    if any(str(score) in texts for score in scores):
        game.faults.append(f"the draw-3 page lists draw-1 scores: {texts}")
    game.ask("tap HighScoreUI/Window/CloseBtn")
    if not game.ask("until SettingUI 10", must=False).get("ok"):
        game.faults.append(f"the best scores' close button left {game.ask('windows').get('windows')}")


def editor_close(game, folder):
    name = read_save(folder, "PlayerProfileSave").get("PlayerNickname")
    if game.top() != "SettingUI":
        game.ask("tap Top/Settings")
        game.ask("until SettingUI 10")
    reach(game, "Head")
    game.ask("tap Head")
    if not game.ask("until EditPlayerInfoUI 10", must=False).get("ok"):
        game.faults.append(f"the settings' portrait opened {game.ask('windows').get('windows')}")
        return
    game.ask("tap EditPlayerInfoUI/Window/CloseBtn")
    if not game.ask("until SettingUI 10", must=False).get("ok"):
        game.faults.append(f"the profile editor's close button left {game.ask('windows').get('windows')}")
    game.ask("away 1")
    if read_save(folder, "PlayerProfileSave").get("PlayerNickname") != name:
        game.faults.append("closing the profile editor changed the nickname")


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1, back_out)
        game.ask("tap Play")
        win_and_go_home(game, 2, back_out)
        game.ask("away 1")
        home_takes_taps(game)
        level_button(game, folder, out)
        statistics(game, folder, out)
        best_scores(game, folder, out)
        editor_close(game, folder)
        errors = [line for line in game.end() if not any(known in line for known in EXPECTED)]
        return verdict(game.faults + errors, ())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

#!/usr/bin/env python3
"""Refuses the remove-ads offer once, turns the shop's list with the mouse wheel from the gap between two rows, then
buys in the shop by taps through the store stand-in, steering its answer before each tap, and checks after each that
the shop still takes input: a cancel shows no tip; a decline shows "the purchase did not go through"; with no
network the tap shows "no internet" and sends nothing to the store; a store that never answers leaves the screen free after 5 s; remove-ads bought shows its reward window once,
leaves the shop without its row, is reported as worth the price the shop showed, and books `HasPurchaseNoAds` and
`payTimes` 1 in "IAPSave"; each product shows its price from the shop table; a pack then pays its
coins once, also across a restart, and leaves `firstPayDateTime` as it was. The reward window's claim, by the button or
the back key, closes it only after its own close has played; a kill while it is up still pays the next start. A
purchase the store answers just as the game restarts softly shows its reward window over home, and its claim pays
then, once. With a folder as the second argument, it leaves its screenshots there."""

import csv
import json
import sys
import tempfile
from pathlib import Path

from playtest_home import Game, coins, win_and_go_home
from playtest_game import CONTENT, read_save, shots_folder, verdict
from shot_pixels import gold_pixels

FAILED = "The purchase did not go through. You have not been charged."
OFFLINE = "No internet connection. Please connect and try again."
NO_ADS = "ShopItem_Once_ADS/Buy"
PACK = "ShopItem_Once_Normal/Buy"


def pack_coins(sort_id):
    """The coins a product of the shop table gives."""
    with open(CONTENT / "tables" / "ShopConfig.csv", newline="") as table:
        for row in csv.DictReader(table):
            if int(row["SortId"]) == sort_id:
                rewards = dict(item.split("-") for item in row["ItemList"].split("|"))
                return int(rewards.get("20001", 0))
    return -1


def table_row(sort_id):
    with open(CONTENT / "tables" / "ShopConfig.csv", newline="") as table:
        return next(row for row in csv.DictReader(table) if int(row["SortId"]) == sort_id)


def paid_values(folder):
    """The values the analytics were told each purchase was worth."""
    path = Path(folder) / "services.jsonl"
    lines = [json.loads(line) for line in path.read_text().splitlines()] if path.exists() else []
    return [line["args"]["parameters"]["value"] for line in lines
            if line.get("service") == "app_analytics" and line.get("args", {}).get("event") == "in_app_purchased"]


def journal(folder, op):
    path = Path(folder) / "services.jsonl"
    lines = path.read_text().splitlines() if path.exists() else []
    return sum(1 for line in lines if json.loads(line).get("service") == "store" and json.loads(line).get("op") == op)


def steer(folder, outcome, network="local"):
    (Path(folder) / "services.json").write_text(
        json.dumps({"store": {"outcome": outcome}, "native": {"network": network}}))


def shop_takes_input(game, faults, step):
    """The shop is on top and a buy button takes taps again (its mask is down) within 8 s."""
    for _ in range(32):
        if game.ask("until ShopUI 0.25", must=False).get("ok") and "/Buy'" in str(game.ask("targets")):
            return
        game.ask("wait 0.25")
    faults.append(f"{step}: the shop takes no input afterwards; on top: {game.ask('windows').get('windows')}")


def tap_and_read(game, button, seconds=3):
    """Every text on screen in the seconds after a tap: the sheet answers after a second, and a tip fades."""
    game.ask(f"tap {button}")
    seen = set()
    for _ in range(int(seconds / 0.25)):
        game.ask("wait 0.25")
        seen.update(game.ask("texts").get("texts", []))
    return seen


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        faults = []
        game = Game(program, folder)
        for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play"):
            game.ask(command)
        win_and_go_home(game, out, 1, [])

        # The remove-ads offer buys outside the shop: a refused purchase leaves it open for another try.
        steer(folder, "decline")
        game.ask("preview RemoveAdsUI")
        game.ask(f"shot {out / 'remove_ads_offer.png'}")
        texts = tap_and_read(game, "RemoveAdsUI/Window/Panel/Content/Confirm")
        if FAILED not in texts or not game.ask("until RemoveAdsUI 2", must=False).get("ok"):
            faults.append(f"a refused remove-ads offer shows {sorted(texts)} and closes")
        game.ask("back")
        game.ask("wait 1")

        game.ask("tap Coins")
        game.ask("until ShopUI 10")
        game.ask(f"shot {out / 'shop.png'}")
        # Each product shows its own price from the shop table, as a store would write it; only the test store's
        # purchase sheet says that it is one.
        no_ads, starter = table_row(1), table_row(2)
        shown = game.ask("texts").get("texts", [])
        if no_ads["DisplayPrice"] not in shown or starter["DisplayPrice"] not in shown or \
                any("test" in text.lower() for text in shown):
            faults.append(f"the shop shows the prices {sorted(text for text in shown if '$' in text or 'USD' in text)}")

        # The mouse wheel turns the list from the gap between two offers as well as from an offer, and back.
        def offers():
            return sorted(t["y"] for t in game.ask("targets")["targets"] if t["path"].endswith(PACK))
        before = offers()
        gap = (before[0] + before[1]) // 2
        game.ask(f"wheel 375 {gap} -1")
        game.ask("wait 0.5")
        turned = offers()
        game.ask(f"wheel 375 {gap} 1")
        game.ask("wait 0.5")
        if len(before) < 2 or turned[0] >= before[0] or offers() != before:
            faults.append(f"the wheel between the offers at y {gap} moved them from {before} to {turned}, "
                          f"then to {offers()}")

        steer(folder, "cancel")
        texts = tap_and_read(game, NO_ADS)
        if FAILED in texts or OFFLINE in texts:
            faults.append(f"a cancel shows a tip: {texts}")
        shop_takes_input(game, faults, "cancel")

        steer(folder, "decline")
        texts = tap_and_read(game, NO_ADS)
        game.ask(f"shot {out / 'shop_declined.png'}")
        if FAILED not in texts:
            faults.append(f"a decline shows no failure tip: {sorted(texts)}")
        shop_takes_input(game, faults, "decline")

        steer(folder, "buy", network="none")
        asked = journal(folder, "purchase")
        texts = tap_and_read(game, NO_ADS)
        if OFFLINE not in texts or journal(folder, "purchase") != asked:
            faults.append(f"offline, a tap shows {texts} and asks the store {journal(folder, 'purchase') - asked} times")
        shop_takes_input(game, faults, "offline")

        # The sheet waits for the player: the purchase wait gives the screen back after 5 s all the same.
        steer(folder, "ask")
        game.ask(f"tap {NO_ADS}")
        game.ask("wait 1")
        waiting = "RvLoadingUI" in game.ask("windows").get("windows", [])
        game.ask("wait 5")
        if not waiting or "RvLoadingUI" in game.ask("windows").get("windows", []):
            faults.append(f"a silent store: the wait {'stays after 5 s' if waiting else 'never showed'}")
        game.ask(f"shot {out / 'shop_sheet.png'}")
        game.ask("tap PurchaseSheet/Window/Panel/Content/Cancel")
        shop_takes_input(game, faults, "a silent store answered at last")

        steer(folder, "buy")
        game.ask(f"tap {NO_ADS}")
        if not game.ask("until ShopRewardDialog 10").get("ok"):
            faults.append("remove-ads bought shows no reward window")
        game.ask(f"shot {out / 'shop_reward.png'}")
        # The back key claims as the button does: the window plays its close first, and the shop is freed after.
        game.ask("back")
        game.ask("wait 0.2")
        if "ShopRewardDialog" not in game.ask("windows").get("windows", []):
            faults.append("the reward window went at the back key, before its close had played")
        game.ask("wait 3")
        shop_takes_input(game, faults, "remove-ads")
        if "ShopRewardDialog" in game.ask("windows").get("windows", []):
            faults.append("the reward window shows again after its claim")
        if NO_ADS in str(game.ask("targets")):
            faults.append("the remove-ads row is still offered after it was bought")
        game.ask(f"shot {out / 'shop_after_noads.png'}")
        if paid_values(folder) != [int(no_ads["Price"]) / 100]:
            faults.append(f"remove-ads, shown at {no_ads['DisplayPrice']}, was reported as worth {paid_values(folder)}")
        game.ask("away 1")
        first = read_save(folder, "IAPSave")
        if not first.get("HasPurchaseNoAds") or first.get("payTimes") != 1 or not first.get("firstPayDateTime"):
            faults.append(f"after remove-ads IAPSave holds {first}")

        game.ask("wait 1")
        before = coins(game.ask("texts"))
        game.ask(f"tap {PACK}")
        game.ask("until ShopRewardDialog 10")
        game.ask(f"shot {out / 'shop_reward_pack.png'}")
        shown = coins(game.ask("texts"))
        game.ask("tap ShopRewardDialog/Window/Panel/Content/Confirm")
        game.ask("wait 3")
        shop_takes_input(game, faults, "a pack")
        after = coins(game.ask("texts"))
        faults += game.faults + game.end()
        second = read_save(folder, "IAPSave")
        if second.get("payTimes") != 2 or second.get("firstPayDateTime") != first.get("firstPayDateTime"):
            faults.append(f"a second purchase turns IAPSave from {first} into {second}")
        # The store's record of purchases shares the data directory with the game's own small records: a restart
        # reads both, and keeps neither aside.
        game = Game(program, folder)
        game.ask("until HomeUI 30")
        game.ask("wait 2")
        again = coins(game.ask("texts"))
        faults += game.faults + game.end()
        # The pack's coins land once: the bar holds them after the claim, and a restart delivers nothing again.
        packs = [int(id) for id in second.get("purchasedItems", {}) if id not in first.get("purchasedItems", {})]
        paid = pack_coins(packs[0]) if len(packs) == 1 else -1
        if not (after - before == paid and after == again and shown <= after):
            faults.append(f"the pack's {paid} coins: {before} before, {after} after the claim, {again} after a restart")
        # Killed while the reward window of a purchase is up: the next start pays the purchase once all the same.
        game = Game(program, folder)
        game.ask("until HomeUI 30")
        game.ask("wait 2")
        game.ask("tap Coins")
        game.ask("until ShopUI 10")
        game.ask(f"tap {PACK}")
        game.ask("until ShopRewardDialog 10")
        game.kill()
        third = read_save(folder, "IAPSave")
        game = Game(program, folder)
        game.ask("until HomeUI 30")
        game.ask("wait 2")
        restarted = coins(game.ask("texts"))
        faults += game.faults + game.end()
        bought = [int(id) for id in third.get("purchasedItems", {}) if id not in second.get("purchasedItems", {})]
        paid = pack_coins(bought[0]) if len(bought) == 1 else -1
        if restarted - again != paid:
            faults.append(f"a pack killed at its reward window: {again} before, {restarted} after, of {paid}")
        if list(Path(folder).glob("store.json.unreadable*")):
            faults.append("the store's record of purchases was put aside as unreadable")
        faults += answered_after_a_soft_restart(program, folder, out)
        return verdict(faults)


def held_coins(folder):
    """The coins the save holds for good, and those still on their way to the coin bar."""
    record = read_save(folder, "PropertySave")
    return (record.get("playerPropertyDic", {}).get("20001", 0),
            record.get("tempPlayerPropertyDic", {}).get("20001", 0))


def answered_after_a_soft_restart(program, folder, out):
    """The store's sheet is still up when the player comes back after a long absence: its answer restarts the game
    softly, which closes the shop, and brings the purchase at the same moment. The reward window shows over home,
    its claim flies the coins to home's coin bar, and the purchase is paid once, then and at the next start."""
    faults = []
    game = Game(program, folder)
    game.ask("until HomeUI 30")
    game.ask("wait 2")
    game.ask("tap Coins")
    game.ask("until ShopUI 10")
    bought = read_save(folder, "IAPSave").get("purchasedItems", {})
    steer(folder, "ask")
    game.ask(f"tap {PACK}")
    # The wait gives the screen back after 5 s; a window that opens meanwhile (here a preview) ends the
    # purchase's claim on the absence, as any opening after a second does.
    game.ask("wait 6")
    game.ask("preview RateUsUI")
    game.ask("wait 1")
    game.ask("close RateUsUI")
    game.ask("wait 1")
    game.ask("away 700")
    committed, _ = held_coins(folder)
    game.ask("tap PurchaseSheet/Window/Panel/Content/Confirm")
    restarted = False
    for _ in range(24):
        restarted = restarted or "LoadingWindowUI" in game.ask("windows").get("windows", [])
        game.ask("wait 0.25")
    if game.ask("windows").get("windows") != ["HomeUI", "ShopRewardDialog"] or \
            not game.ask("until ShopRewardDialog 5", must=False).get("ok"):
        faults.append(f"a purchase answered as the game restarted softly shows {game.ask('windows')}")
        return faults + game.end()
    game.ask(f"shot {out / 'shop_reward_after_restart.png'}")
    game.ask("tap ShopRewardDialog/Window/Panel/Content/Confirm")
    # The window closes after half a second; the coins are then on their way up across the middle of home.
    game.ask("wait 0.9")
    game.ask(f"shot {out / 'shop_claim_over_home.png'}")
    flown = gold_pixels(out / "shop_claim_over_home.png", 450, 800)
    game.ask("wait 2")
    game.ask("away 1")
    record = read_save(folder, "IAPSave")
    new = [int(id) for id in record.get("purchasedItems", {}) if record["purchasedItems"][id] != bought.get(id)]
    paid = pack_coins(new[0]) if len(new) == 1 else -1
    claimed, flying = held_coins(folder)
    if flown < 1000:
        faults.append(f"no coins flew to home's coin bar at the claim ({flown} gold pixels mid-screen)")
    if not restarted or claimed - committed != paid or flying:
        faults.append(f"a purchase answered as the game restarted {'softly' if restarted else 'not at all'}: "
                      f"{committed} coins before, {claimed} after the claim and {flying} still flying, of {paid}")
    faults += game.faults + game.end()
    game = Game(program, folder)
    game.ask("until HomeUI 30")
    game.ask("wait 2")
    again, _ = held_coins(folder)
    if again != claimed:
        faults.append(f"the purchase claimed over home paid {again - claimed} more at the next start")
    return faults + game.faults + game.end()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

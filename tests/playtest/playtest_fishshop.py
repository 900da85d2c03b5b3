#!/usr/bin/env python3
"""Plays the fish shop and the aquarium list by taps, through the windows' previews (nothing in play opens them):
a fish bought in the shop costs its price and swims home; in the list, two fish of the aquarium are sold for their
sale prices and a third goes to the bag, whence the shop places it again for nothing; switching to a second aquarium shows the switch window. The save then
holds what the screens said. After the first won deal, the first fish bought tells the fish cycle, once. With a folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import read_save, shots_folder, start_new_install, verdict, win_and_go_home
from playtest_home import Game

START = ["until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "close HelpContentUI"]


def shown(game, text):
    return text in game.ask("texts").get("texts", [])


def buy_first_fish(game, cell):
    game.ask("preview FishShopUI")
    game.ask("wait 0.8")
    game.ask(f"tap Row0/Cell{cell}/Price")
    game.ask("until FishShopBuyUI 10")
    game.ask("tap Buy")


def fish_cycle(program, out):
    """The fish cycle's explanation opens when the first fish drops after the first won deal, and never again."""
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1)
        game.ask("grant 20001 1000")
        buy_first_fish(game, 0)
        if game.ask("until FishCycleDesUI 10", must=False).get("ok"):
            game.ask("wait 0.5")
            game.ask(f"shot {out / 'fish_cycle.png'}")
            game.ask("tap Ok")
            game.ask("until HomeUI 10")
        else:
            game.faults.append(f"the first fish after a won deal did not tell the fish cycle: {game.ask('windows')}")
        buy_first_fish(game, 1)
        game.ask("until HomeUI 10")
        game.ask("wait 3")
        if "FishCycleDesUI" in game.ask("windows").get("windows", []):
            game.faults.append("the fish cycle was told a second time")
        return game.faults + [f"log: {line}" for line in game.end()]


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        for command in START:
            game.ask(command)
        game.ask("grant 20001 1000")

        # The shop: the first three fish are for sale in its sample; the first costs 100 coins.
        game.ask("preview FishShopUI")
        game.ask("wait 0.8")
        game.ask(f"shot {out / 'fish_shop.png'}")
        game.ask("tap Row0/Cell0/Price")
        game.ask("until FishShopBuyUI 10")
        game.ask(f"shot {out / 'fish_shop_buy.png'}")
        game.ask("tap Buy")
        game.ask("until HomeUI 10")
        game.ask("wait 1")
        game.ask(f"shot {out / 'home_after_purchase.png'}")
        if not shown(game, "1,000"):
            game.faults.append("the purchase did not cost 100 of 1,100 coins")

        # The list: the bought fish and three more in the lagoon.
        for fish in (40102, 40103, 40104):
            game.ask(f"grant {fish}")
        game.ask("preview AquariumListUI")
        game.ask("wait 0.8")
        game.ask(f"shot {out / 'aquarium_list.png'}")
        if not shown(game, "4/30"):
            game.faults.append("the lagoon does not count its four fish")
        game.ask("tap Row0/Cell0/Normal/Open")
        game.ask("until AquariumListFishListUI 10")
        game.ask("wait 0.8")
        # Fish by id: 40101 and 40102 sell for 20 coins each.
        game.ask("tap Row0/Cell0/Button")
        game.ask("tap Row0/Cell1/Button")
        game.ask("wait 0.3")
        game.ask(f"shot {out / 'fish_list_chosen.png'}")
        if not shown(game, "40"):
            game.faults.append("the two chosen fish do not total 40 coins")
        game.ask("tap Sell")
        game.ask("until AquariumSellFishConfirmUI 10")
        game.ask(f"shot {out / 'sell_confirm.png'}")
        game.ask("tap Confirm")
        game.ask("until AquariumListFishListUI 10")
        game.ask("wait 1.5")
        game.ask(f"shot {out / 'fish_list_after_sale.png'}")
        if not shown(game, "1,040") or not shown(game, "2/30"):
            game.faults.append("after the sale the coins are not 1,040 or the lagoon does not hold two fish")

        # One of the two left goes to the bag; the list closes and home shows.
        game.ask("tap Row0/Cell0/Button")
        game.ask("tap Move")
        game.ask("until AquariumMoveFishConfirmUI 10")
        game.ask(f"shot {out / 'move_confirm.png'}")
        game.ask("tap Confirm")
        game.ask("until HomeUI 10")
        game.ask("wait 1")

        game.ask("preview AquariumListUI")
        game.ask("wait 0.8")
        if not shown(game, "1/30"):
            game.faults.append("the lagoon does not hold the one fish left")
        game.ask("close AquariumListUI")

        # The fish in the bag (40103, the shop's third) is placed from the shop for nothing.
        game.ask("preview FishShopUI")
        game.ask("wait 0.8")
        game.ask("tap Row0/Cell2/Button")
        game.ask("until FishShopBuyUI 10")
        game.ask(f"shot {out / 'fish_shop_place.png'}")
        if not shown(game, "Place") or not shown(game, "In bag: 1"):
            game.faults.append("the bag's fish is not offered to be placed")
        game.ask("tap Buy")
        game.ask("until HomeUI 10")
        if not shown(game, "1,040"):
            game.faults.append("placing a fish from the bag cost coins")

        # A second aquarium, switched to from the list.
        game.ask("grant 41102")
        game.ask("preview AquariumListUI")
        game.ask("wait 0.8")
        if not shown(game, "2/30"):
            game.faults.append("the placed fish is not back in the lagoon")
        game.ask("tap Row0/Cell1/Normal/Switch")
        game.ask("until AquariumSwitchUI 10")
        game.ask("wait 1.5")
        game.ask(f"shot {out / 'aquarium_switch.png'}")
        game.ask("tap Ok")
        game.ask("until HomeUI 10")
        faults = game.faults + [f"log: {line}" for line in game.end()]
        faults += fish_cycle(program, out)

        record = read_save(Path(folder) / "Aquarium")
        lagoon = next((a for a in record.get("ownedSceneFishesList", []) if a.get("aquariumID") == 41101), {})
        if len(lagoon.get("fishes", [])) != 2 or sum(record.get("fishBag", {}).values()) != 0:
            faults.append(f"saved lagoon {lagoon.get('fishes')}, bag {record.get('fishBag')}")
        if record.get("currentAquariumID") != 41102:
            faults.append(f"saved current aquarium {record.get('currentAquariumID')}")
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

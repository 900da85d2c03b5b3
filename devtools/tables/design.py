#!/usr/bin/env python3
"""Writes the designed parts of the tables and their texts: the fish of aquariums 2 to 7 and the reward fish (with
their art rows), the decorations, the fishing scenes, the album boxes, the player levels, the avatars, the robot
names, the win animations and the item rows they all need.

The first aquarium's fish are hand-made in the tables and kept as they are; everything below is appended after them
or written whole. Run it from anywhere; it rewrites the files it owns and leaves the rest alone.

The pacing it encodes: ten experience a win, levels 2 to 21 half a win each (a reward panel every win up to the
tenth), then slowly dearer levels; a new aquarium at levels 21, 35, 50, 65 and 80, its decorations on the odd
levels after it, and a cast costing about one win's coins."""

import csv
import io
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "content"
TABLES = ROOT / "tables"
TEXTS = ROOT / "texts"
LANGS = ("en", "fr", "de", "es", "pt", "it", "jp", "kr")

# Body plans of the fish art, with the species word in each language.
SPECIES = {
    "clownfish": ("Clownfish", "Poisson-clown", "Clownfisch", "Pez payaso", "Peixe-palhaço", "Pesce pagliaccio",
                  "クマノミ", "흰동가리"),
    "tang": ("Tang", "Chirurgien", "Doktorfisch", "Cirujano", "Cirurgião", "Pesce chirurgo", "ハギ", "탱"),
    "angelfish": ("Angelfish", "Poisson-ange", "Kaiserfisch", "Pez ángel", "Peixe-anjo", "Pesce angelo",
                  "エンゼルフィッシュ", "엔젤피시"),
    "betta": ("Veiltail", "Voile", "Schleierschwanz", "Velo", "Véu", "Velo", "ベタ", "베타"),
    "puffer": ("Puffer", "Poisson-globe", "Kugelfisch", "Pez globo", "Baiacu", "Pesce palla", "フグ", "복어"),
    "schooling": ("Minnow", "Vairon", "Elritze", "Pececillo", "Piaba", "Pesciolino", "メダカ", "송사리"),
    "koi": ("Koi", "Koï", "Koi", "Koi", "Carpa koi", "Koi", "コイ", "잉어"),
    "shark": ("Shark", "Requin", "Hai", "Tiburón", "Tubarão", "Squalo", "サメ", "상어"),
    "jellyfish": ("Jelly", "Méduse", "Qualle", "Medusa", "Água-viva", "Medusa", "クラゲ", "해파리"),
    "octopus": ("Octopus", "Poulpe", "Krake", "Pulpo", "Polvo", "Polpo", "タコ", "문어"),
    "seahorse": ("Seahorse", "Hippocampe", "Seepferdchen", "Caballito de mar", "Cavalo-marinho", "Cavalluccio",
                 "タツノオトシゴ", "해마"),
    "turtle": ("Turtle", "Tortue", "Schildkröte", "Tortuga", "Tartaruga", "Tartaruga", "カメ", "거북"),
    "dolphin": ("Dolphin", "Dauphin", "Delfin", "Delfín", "Golfinho", "Delfino", "イルカ", "돌고래"),
    "crab": ("Crab", "Crabe", "Krabbe", "Cangrejo", "Caranguejo", "Granchio", "カニ", "게"),
    "ray": ("Ray", "Raie", "Rochen", "Raya", "Raia", "Razza", "エイ", "가오리"),
}

# What each body plan does, one sentence a language.
TRAITS = {
    "clownfish": ("Darts in and out of the anemones.", "File entre les anémones.", "Flitzt durch die Anemonen.",
                  "Entra y sale de las anémonas.", "Entra e sai das anêmonas.", "Sfreccia tra gli anemoni.",
                  "イソギンチャクを出たり入ったり。", "말미잘 사이를 들락날락해요."),
    "tang": ("Swims in long, proud loops.", "Nage en longues boucles fières.", "Schwimmt in langen, stolzen Bögen.",
             "Nada en largos y orgullosos giros.", "Nada em longas voltas orgulhosas.",
             "Nuota in lunghi giri orgogliosi.", "大きな輪をえがいて泳ぐ。", "크고 당당하게 원을 그리며 헤엄쳐요."),
    "angelfish": ("Glides as if it had wings.", "Plane comme s'il avait des ailes.", "Gleitet, als hätte er Flügel.",
                  "Planea como si tuviera alas.", "Plana como se tivesse asas.", "Plana come se avesse le ali.",
                  "つばさがあるようにすべる。", "날개가 있는 듯 미끄러져요."),
    "betta": ("Unfurls its veil like a banner.", "Déploie son voile comme un drapeau.",
              "Entfaltet seinen Schleier wie eine Fahne.", "Despliega su velo como una bandera.",
              "Abre o véu como uma bandeira.", "Spiega il velo come una bandiera.", "ヒレを旗のように広げる。",
              "지느러미를 깃발처럼 펼쳐요."),
    "puffer": ("Puffs up when it is surprised.", "Se gonfle quand on le surprend.",
               "Bläst sich auf, wenn man ihn überrascht.", "Se infla cuando lo sorprenden.",
               "Incha quando se assusta.", "Si gonfia quando lo sorprendi.", "びっくりするとふくらむ。",
               "깜짝 놀라면 몸을 부풀려요."),
    "schooling": ("Never swims alone for long.", "Ne nage jamais seul bien longtemps.",
                  "Schwimmt nie lange allein.", "Nunca nada solo mucho tiempo.", "Nunca nada sozinha por muito tempo.",
                  "Non nuota mai da solo a lungo.", "ひとりで泳ぐのは苦手。", "혼자서는 오래 헤엄치지 않아요."),
    "koi": ("Brings luck to whoever feeds it.", "Porte chance à qui le nourrit.", "Bringt Glück, wer ihn füttert.",
            "Trae suerte a quien lo alimenta.", "Traz sorte a quem o alimenta.", "Porta fortuna a chi lo nutre.",
            "えさをくれる人に幸運をはこぶ。", "먹이를 주는 사람에게 행운을 가져와요."),
    "shark": ("Looks fierce but only wants a friend.", "A l'air féroce mais cherche un ami.",
              "Sieht wild aus, sucht aber nur einen Freund.", "Parece feroz, pero solo quiere un amigo.",
              "Parece feroz, mas só quer um amigo.", "Sembra feroce ma cerca solo un amico.",
              "こわそうだけど友だちがほしいだけ。", "무서워 보여도 친구를 원할 뿐이에요."),
    "jellyfish": ("Drifts wherever the current goes.", "Dérive au gré du courant.", "Treibt, wohin die Strömung will.",
                  "Va a la deriva con la corriente.", "Vai para onde a corrente levar.", "Va dove la porta la corrente.",
                  "流れのままにただよう。", "물살 따라 둥실둥실 떠다녀요."),
    "octopus": ("Can open any shell it finds.", "Sait ouvrir tous les coquillages.", "Öffnet jede Muschel, die er findet.",
                "Abre cualquier concha que encuentra.", "Abre qualquer concha que encontra.",
                "Apre ogni conchiglia che trova.", "どんな貝でもあけられる。", "어떤 조개든 열 수 있어요."),
    "seahorse": ("Holds on to the weeds with its tail.", "S'accroche aux algues par la queue.",
                 "Hält sich mit dem Schwanz an den Algen fest.", "Se agarra a las algas con la cola.",
                 "Segura-se às algas com a cauda.", "Si aggrappa alle alghe con la coda.", "しっぽで海草につかまる。",
                 "꼬리로 해초를 꼭 잡아요."),
    "turtle": ("Has seen every sea there is.", "A vu toutes les mers du monde.", "Hat jedes Meer der Welt gesehen.",
               "Ha visto todos los mares.", "Já viu todos os mares.", "Ha visto tutti i mari.",
               "世界じゅうの海を見てきた。", "세상의 모든 바다를 보았어요."),
    "dolphin": ("Leaps for joy at every bubble.", "Saute de joie à chaque bulle.", "Springt bei jeder Blase vor Freude.",
                "Salta de alegría con cada burbuja.", "Salta de alegria a cada bolha.", "Salta di gioia a ogni bolla.",
                "あわを見るたびに大よろこび。", "거품만 보면 신나서 뛰어올라요."),
    "crab": ("Walks sideways and proud of it.", "Marche de travers, et fier de l'être.",
             "Läuft seitwärts und ist stolz darauf.", "Camina de lado y con orgullo.", "Anda de lado e com orgulho.",
             "Cammina di lato, e ne va fiero.", "横歩きがじまんです。", "옆으로 걷는 게 자랑이에요."),
    "ray": ("Flies over the sand like a kite.", "Vole au-dessus du sable comme un cerf-volant.",
            "Fliegt wie ein Drachen über den Sand.", "Vuela sobre la arena como una cometa.",
            "Voa sobre a areia como uma pipa.", "Vola sulla sabbia come un aquilone.", "砂の上をたこのように飛ぶ。",
            "모래 위를 연처럼 날아요."),
}


def fish_name(modifier, plan):
    """A fish name in every language from a modifier (en adjective, the Romance 'of' phrase, the German prefix, the
    Japanese and Korean prefixes) and a body plan."""
    en, fr, de, es, pt, it, jp, kr = modifier
    s = SPECIES[plan]
    return (f"{en} {s[0]}", f"{s[1]} {fr}", f"{de}{s[2]}", f"{s[3]} {es}", f"{s[4]} {pt}", f"{s[5]} {it}",
            f"{jp}{s[6]}", f"{kr} {s[7]}")


# The aquariums 2 to 7: theme words, a home sentence, and palettes (body, belly, fin, pattern colour).
AQUARIUMS = {
    41102: dict(
        modifier=("Wreck", "de l'épave", "Wrack-", "del naufragio", "do naufrágio", "del relitto", "難破船の", "난파선"),
        home=("Calls the old wreck its home.", "L'épave est sa maison.", "Das alte Wrack ist sein Zuhause.",
              "El viejo barco hundido es su hogar.", "O velho naufrágio é a sua casa.", "Il vecchio relitto è la sua casa.",
              "古い難破船がおうち。", "오래된 난파선이 집이에요."),
        palettes=[("#c8743a", "#f2c9a0", "#8a4a24", "#ffe2b8"), ("#3f8f8a", "#bfe8de", "#2a6662", "#f6d28a"),
                  ("#9a6b4b", "#e8d2b8", "#6e4a33", "#f2b26b"), ("#4d6fa8", "#c9d8f2", "#34507e", "#e8b65a")]),
    41103: dict(
        modifier=("Kelp", "du varech", "Tang-", "del bosque de algas", "da floresta de algas", "della foresta di alghe",
                  "ケルプの", "다시마"),
        home=("Hides among the swaying kelp.", "Se cache dans le varech qui ondule.", "Versteckt sich im wiegenden Tang.",
              "Se esconde entre las algas que se mecen.", "Esconde-se entre as algas que balançam.",
              "Si nasconde tra le alghe ondeggianti.", "ゆれるケルプの中にかくれる。", "흔들리는 다시마 사이에 숨어요."),
        palettes=[("#5aa83a", "#d8f0a8", "#3a7a24", "#f4e06a"), ("#c9a23a", "#f6e6a8", "#8a6e1e", "#7ac85a"),
                  ("#2f8f5a", "#b8ecc8", "#1e6640", "#e8f08a"), ("#a8c83a", "#eef8c0", "#6e8a1e", "#3a8a4a")]),
    41104: dict(
        modifier=("Ruin", "des ruines", "Ruinen-", "de las ruinas", "das ruínas", "delle rovine", "遺跡の", "유적"),
        home=("Guards the sunken temple stones.", "Garde les pierres du temple englouti.",
              "Bewacht die Steine des versunkenen Tempels.", "Guarda las piedras del templo hundido.",
              "Guarda as pedras do templo submerso.", "Custodisce le pietre del tempio sommerso.",
              "しずんだ神殿の石を守る。", "가라앉은 신전의 돌을 지켜요."),
        palettes=[("#e0b878", "#f8e8c8", "#b08848", "#3ac8c0"), ("#2ab8b0", "#c8f4ee", "#1e8a84", "#f8d89a"),
                  ("#d89a5a", "#f8dcc0", "#a86a3a", "#5ad0c8"), ("#8a7ac8", "#dcd4f4", "#5e4e9a", "#f0c87a")]),
    41105: dict(
        modifier=("Frost", "du givre", "Frost-", "de la escarcha", "da geada", "del gelo", "こおりの", "서리"),
        home=("Loves the cold, clear water of the ice.", "Aime l'eau froide et claire de la banquise.",
              "Liebt das kalte, klare Wasser unter dem Eis.", "Ama el agua fría y clara del hielo.",
              "Adora a água fria e clara do gelo.", "Ama l'acqua fredda e limpida del ghiaccio.",
              "氷の下のつめたく澄んだ水が大好き。", "얼음 아래 차고 맑은 물을 좋아해요."),
        palettes=[("#bfe4ff", "#ffffff", "#7ab8f0", "#5a8ae0"), ("#eaf4ff", "#ffffff", "#a8c8f0", "#6aa0e8"),
                  ("#8ac8f0", "#e8f6ff", "#4a90d0", "#ffffff"), ("#c8d4ff", "#f4f6ff", "#8a9ae8", "#ffd8f0")]),
    41106: dict(
        modifier=("Abyss", "des abysses", "Tiefsee-", "del abismo", "do abismo", "degli abissi", "深海の", "심해"),
        home=("Glows softly in the deep dark.", "Brille doucement dans le noir des abysses.",
              "Leuchtet sanft im tiefen Dunkel.", "Brilla suave en la oscuridad profunda.",
              "Brilha suavemente no escuro profundo.", "Brilla piano nel buio profondo.", "深いやみの中でやさしく光る。",
              "깊은 어둠 속에서 은은하게 빛나요."),
        palettes=[("#3a3a9a", "#8a8ae0", "#2a2a6e", "#5af0ff"), ("#5a2a9a", "#b08ae8", "#3a1a6e", "#7affd0"),
                  ("#1e4a8a", "#6aa0e0", "#12305e", "#f0ff7a"), ("#6a2a7a", "#c88ad8", "#4a1a56", "#5ad8ff")]),
    41107: dict(
        modifier=("Festival", "de la fête", "Fest-", "de la fiesta", "da festa", "della festa", "おまつりの", "축제"),
        home=("Dances all night at the sea festival.", "Danse toute la nuit à la fête de la mer.",
              "Tanzt die ganze Nacht beim Meeresfest.", "Baila toda la noche en la fiesta del mar.",
              "Dança a noite toda na festa do mar.", "Balla tutta la notte alla festa del mare.",
              "海のおまつりで一晩じゅうおどる。", "바다 축제에서 밤새 춤춰요."),
        palettes=[("#ff5aa0", "#ffd0e4", "#e0307a", "#ffe05a"), ("#ffc83a", "#fff0b8", "#e89a1e", "#ff5a8a"),
                  ("#5ac8ff", "#d8f4ff", "#2a98e0", "#ffd83a"), ("#a05aff", "#e4d0ff", "#7a30e0", "#5affc8")]),
}

# Twelve body plans an aquarium: eight common, three rare, one epic (the last).
AQUARIUM_PLANS = {
    41102: ["crab", "clownfish", "schooling", "tang", "puffer", "octopus", "seahorse", "angelfish", "ray", "shark",
            "turtle", "dolphin"],
    41103: ["seahorse", "schooling", "crab", "puffer", "clownfish", "angelfish", "tang", "octopus", "koi", "turtle",
            "jellyfish", "betta"],
    41104: ["angelfish", "tang", "crab", "schooling", "octopus", "clownfish", "puffer", "seahorse", "turtle", "ray",
            "koi", "shark"],
    41105: ["schooling", "puffer", "seahorse", "crab", "angelfish", "tang", "clownfish", "jellyfish", "dolphin",
            "ray", "octopus", "turtle"],
    41106: ["jellyfish", "schooling", "octopus", "puffer", "angelfish", "crab", "tang", "ray", "shark", "betta",
            "seahorse", "koi"],
    41107: ["clownfish", "puffer", "schooling", "betta", "tang", "seahorse", "crab", "angelfish", "koi", "jellyfish",
            "dolphin", "octopus"],
}
AQUARIUM_IDS = {
    41102: list(range(40119, 40131)), 41103: list(range(40131, 40143)), 41104: list(range(40143, 40155)),
    41105: list(range(40155, 40167)), 41106: list(range(40167, 40172)) + list(range(40072, 40079)),
    41107: list(range(40079, 40091)),
}
THEME_NAMES = {41101: "lagoon", 41102: "wreck", 41103: "kelp", 41104: "ruins", 41105: "ice", 41106: "deep",
               41107: "festival"}
PATTERNS = {"clownfish": "bands", "tang": "stripes", "angelfish": "bands", "betta": "scales", "puffer": "spots",
            "schooling": "spots", "koi": "patches", "shark": "gills", "jellyfish": "spots", "octopus": "spots",
            "seahorse": "rings", "turtle": "plates", "dolphin": "none", "crab": "spots", "ray": "spots"}
SIZES = {"clownfish": 1, "tang": 1.05, "angelfish": 1, "betta": 1, "puffer": 0.85, "schooling": 0.6, "koi": 1.15,
         "shark": 1.4, "jellyfish": 0.9, "octopus": 1, "seahorse": 0.9, "turtle": 1.2, "dolphin": 1.5, "crab": 0.8,
         "ray": 1.2}

# The reward fish: id, body plan, palette, modifier, and its own line. Puzzles pay 40003-40005, bingo 40006-40008,
# the pass 40060-40071, the daily bonus 40001, 40002 and the first aquarium's unique fish.
REWARD_FISH = [
    (40001, "seahorse", ("#f8e8f0", "#ffffff", "#e8b8d8", "#ffffff"),
     ("Pearl", "de perle", "Perlen-", "de perla", "de pérola", "di perla", "パール", "진주"),
     ("Shines like a pearl in its shell.", "Brille comme une perle dans sa coquille.", "Schimmert wie eine Perle.",
      "Brilla como una perla en su concha.", "Brilha como uma pérola na concha.", "Brilla come una perla.",
      "貝の中の真珠のようにかがやく。", "조개 속 진주처럼 빛나요.")),
    (40002, "koi", ("#fff6ea", "#ffffff", "#ffd08a", "#ff8a2a"),
     ("Comet", "comète", "Kometen-", "cometa", "cometa", "cometa", "すい星", "혜성"),
     ("Leaves a golden trail when it turns.", "Laisse une traînée dorée en tournant.",
      "Zieht beim Wenden eine goldene Spur.", "Deja una estela dorada al girar.", "Deixa um rastro dourado ao virar.",
      "Lascia una scia dorata quando gira.", "ターンすると金色の光が残る。", "방향을 틀 때 금빛 꼬리를 남겨요.")),
    (40003, "jellyfish", ("#8af0d8", "#e0fff4", "#5ad0ff", "#ffffff"),
     ("Aurora", "aurore", "Polarlicht-", "aurora", "aurora", "aurora", "オーロラ", "오로라"),
     ("Changes colour like the northern sky.", "Change de couleur comme le ciel du nord.",
      "Wechselt die Farbe wie der Nordhimmel.", "Cambia de color como el cielo del norte.",
      "Muda de cor como o céu do norte.", "Cambia colore come il cielo del nord.", "北の空のように色が変わる。",
      "북쪽 하늘처럼 색이 바뀌어요.")),
    (40004, "ray", ("#2a3a7a", "#b8c8ff", "#2a3a7a", "#fff6a8"),
     ("Starlight", "étoilée", "Sternen-", "estelar", "estelar", "stellata", "星あかりの", "별빛"),
     ("Wears a sky full of stars on its back.", "Porte un ciel étoilé sur le dos.",
      "Trägt einen Sternenhimmel auf dem Rücken.", "Lleva un cielo de estrellas en la espalda.",
      "Leva um céu de estrelas nas costas.", "Porta un cielo di stelle sul dorso.", "背中に星空をのせている。",
      "등에 별이 가득한 하늘을 업고 있어요.")),
    (40005, "betta", ("#ff6a2a", "#ffd0a0", "#ff3a3a", "#ffe05a"),
     ("Ember", "de braise", "Glut-", "de brasa", "de brasa", "di brace", "ほのおの", "불씨"),
     ("Warms the water wherever it swims.", "Réchauffe l'eau partout où il nage.", "Wärmt das Wasser, wo er schwimmt.",
      "Calienta el agua por donde nada.", "Aquece a água por onde nada.", "Scalda l'acqua ovunque nuoti.",
      "泳いだところの水があたたまる。", "헤엄치는 곳마다 물이 따뜻해져요.")),
    (40006, "dolphin", ("#d8ecff", "#ffffff", "#a8d0f8", "#ffffff"),
     ("Snow", "des neiges", "Schnee-", "de nieve", "da neve", "delle nevi", "ゆきの", "눈꽃"),
     ("Plays with snowflakes that sink from above.", "Joue avec les flocons qui tombent.",
      "Spielt mit den Flocken, die herabsinken.", "Juega con los copos que caen.", "Brinca com os flocos que caem.",
      "Gioca con i fiocchi che scendono.", "上からしずむ雪とあそぶ。", "위에서 내려오는 눈송이와 놀아요.")),
    (40007, "turtle", ("#d8a83a", "#f8e8a8", "#b08a2a", "#fff2b8"),
     ("Treasure", "au trésor", "Schatz-", "del tesoro", "do tesouro", "del tesoro", "たからの", "보물"),
     ("Carries a chest of coins on its shell.", "Porte un coffre de pièces sur sa carapace.",
      "Trägt eine Münztruhe auf dem Panzer.", "Lleva un cofre de monedas en el caparazón.",
      "Leva um baú de moedas no casco.", "Porta uno scrigno di monete sul guscio.", "こうらに金貨の箱をのせている。",
      "등딱지에 금화 상자를 지고 다녀요.")),
    (40008, "puffer", ("#ff7aa8", "#fff0a8", "#7ad8ff", "#a8ff7a"),
     ("Rainbow", "arc-en-ciel", "Regenbogen-", "arcoíris", "arco-íris", "arcobaleno", "にじいろ", "무지개"),
     ("Shows a new colour each time it puffs.", "Change de couleur à chaque gonflement.",
      "Zeigt bei jedem Aufblasen eine neue Farbe.", "Muestra un color nuevo cada vez que se infla.",
      "Mostra uma cor nova cada vez que incha.", "Mostra un colore nuovo ogni volta che si gonfia.",
      "ふくらむたびに新しい色になる。", "부풀 때마다 새로운 색이 나와요.")),
    (40060, "clownfish", ("#ffb03a", "#fff0c0", "#ff7a1e", "#ffffff"),
     ("Honey", "de miel", "Honig-", "de miel", "de mel", "di miele", "はちみつ", "꿀빛"),
     ("Sweet-natured and always smiling.", "D'un naturel doux et toujours souriant.", "Sanft und immer fröhlich.",
      "De buen carácter y siempre sonriente.", "De bom coração e sempre sorrindo.", "Dolce e sempre sorridente.",
      "やさしくていつもにこにこ。", "마음씨 곱고 늘 웃어요.")),
    (40061, "tang", ("#3ad8a0", "#c8fff0", "#ffd83a", "#ffffff"),
     ("Mint", "menthe", "Minz-", "menta", "menta", "menta", "ミント", "민트"),
     ("Fresh as a morning breeze.", "Frais comme la brise du matin.", "Frisch wie eine Morgenbrise.",
      "Fresco como la brisa de la mañana.", "Fresco como a brisa da manhã.", "Fresco come la brezza del mattino.",
      "朝のそよ風のようにさわやか。", "아침 바람처럼 상쾌해요.")),
    (40062, "angelfish", ("#ffd8e8", "#ffffff", "#ff9ac0", "#c05a8a"),
     ("Blossom", "fleuri", "Blüten-", "en flor", "florido", "in fiore", "さくら", "벚꽃"),
     ("Its fins open like petals in spring.", "Ses nageoires s'ouvrent comme des pétales.",
      "Seine Flossen öffnen sich wie Blütenblätter.", "Sus aletas se abren como pétalos.",
      "As barbatanas abrem-se como pétalas.", "Le pinne si aprono come petali.", "ヒレが春の花びらのように開く。",
      "지느러미가 봄 꽃잎처럼 펼쳐져요.")),
    (40063, "shark", ("#6a6a7a", "#f0f0f4", "#4a4a5a", "#2a2a3a"),
     ("Storm", "de l'orage", "Sturm-", "de la tormenta", "da tempestade", "della tempesta", "あらしの", "폭풍"),
     ("Arrives with the thunder and leaves with the calm.", "Arrive avec l'orage et repart avec le calme.",
      "Kommt mit dem Donner und geht mit der Stille.", "Llega con el trueno y se va con la calma.",
      "Chega com o trovão e parte com a calmaria.", "Arriva col tuono e se ne va con la calma.",
      "かみなりと来て、なぎと去る。", "천둥과 함께 와서 고요와 함께 떠나요.")),
    (40064, "octopus", ("#8a3ac8", "#e0c0ff", "#6a2aa0", "#ffb0ff"),
     ("Velvet", "de velours", "Samt-", "de terciopelo", "de veludo", "di velluto", "ビロードの", "벨벳"),
     ("Soft as velvet and twice as clever.", "Doux comme le velours et deux fois plus malin.",
      "Weich wie Samt und doppelt so schlau.", "Suave como el terciopelo y el doble de listo.",
      "Macio como veludo e duas vezes mais esperto.", "Morbido come il velluto e il doppio furbo.",
      "ビロードのようにやわらかく、とてもかしこい。", "벨벳처럼 부드럽고 두 배로 영리해요.")),
    (40065, "seahorse", ("#3ac8a8", "#d0fff0", "#2a9a80", "#fff0a0"),
     ("Jade", "de jade", "Jade-", "de jade", "de jade", "di giada", "ひすいの", "비취"),
     ("Was carved by the sea from green stone.", "La mer l'a taillé dans la pierre verte.",
      "Vom Meer aus grünem Stein geformt.", "El mar lo talló en piedra verde.", "O mar esculpiu-o em pedra verde.",
      "Il mare lo ha scolpito nella pietra verde.", "海がみどりの石からほりだした。", "바다가 초록 돌로 빚었어요.")),
    (40066, "crab", ("#ff3a5a", "#ffc8d0", "#d01e3a", "#ffe0e8"),
     ("Ruby", "rubis", "Rubin-", "rubí", "rubi", "rubino", "ルビーの", "루비"),
     ("Sparkles like a gem on the sand.", "Scintille comme un joyau sur le sable.",
      "Funkelt wie ein Edelstein im Sand.", "Brilla como una gema en la arena.", "Cintila como uma joia na areia.",
      "Scintilla come una gemma sulla sabbia.", "砂の上で宝石のようにきらめく。", "모래 위에서 보석처럼 반짝여요.")),
    (40067, "schooling", ("#ffd83a", "#fff6c8", "#ffa81e", "#ffffff"),
     ("Sunbeam", "rayon de soleil", "Sonnenstrahl-", "rayo de sol", "raio de sol", "raggio di sole", "ひだまりの",
      "햇살"),
     ("Follows the light wherever it falls.", "Suit la lumière partout où elle tombe.",
      "Folgt dem Licht, wohin es fällt.", "Sigue la luz dondequiera que caiga.", "Segue a luz onde quer que caia.",
      "Segue la luce ovunque cada.", "光がさすところへついていく。", "빛이 비치는 곳을 따라가요.")),
    (40068, "jellyfish", ("#ffb0d8", "#fff0f8", "#ff80c0", "#ffffff"),
     ("Candy", "bonbon", "Zucker-", "de caramelo", "de bala", "caramella", "キャンディ", "사탕"),
     ("Looks sweet enough to eat, but please don't.", "On dirait un bonbon, mais n'y goûtez pas.",
      "Sieht zum Anbeißen aus, bitte nicht.", "Parece un dulce, pero no lo pruebes.", "Parece um doce, mas não prove.",
      "Sembra una caramella, ma non assaggiarla.", "おいしそうだけど食べないでね。", "맛있어 보여도 먹으면 안 돼요.")),
    (40069, "turtle", ("#5a8a3a", "#e8f0a8", "#3a6a2a", "#a8e87a"),
     ("Moss", "de mousse", "Moos-", "de musgo", "de musgo", "di muschio", "こけの", "이끼"),
     ("So slow that moss grows on its shell.", "Si lente que la mousse pousse sur sa carapace.",
      "So langsam, dass Moos auf ihm wächst.", "Tan lenta que le crece musgo.", "Tão lenta que cresce musgo no casco.",
      "Così lenta che le cresce il muschio.", "のんびりすぎてこうらにこけが生える。", "너무 느려서 등딱지에 이끼가 자라요.")),
    (40070, "dolphin", ("#8a5aff", "#e8dcff", "#6a3ae0", "#ffffff"),
     ("Twilight", "du crépuscule", "Dämmerungs-", "del crepúsculo", "do crepúsculo", "del crepuscolo", "たそがれの",
      "황혼"),
     ("Sings the sun down every evening.", "Chante pour le coucher du soleil.", "Singt jeden Abend die Sonne hinab.",
      "Canta al atardecer cada noche.", "Canta ao pôr do sol todas as noites.", "Canta al tramonto ogni sera.",
      "毎晩、夕日に歌をうたう。", "매일 저녁 노을에게 노래해요.")),
    (40071, "koi", ("#ffffff", "#ffffff", "#ff3a3a", "#ff2a2a"),
     ("Crown", "couronné", "Kronen-", "coronado", "coroado", "coronato", "王冠の", "왕관"),
     ("The proud king of the pass.", "Le fier roi de la saison.", "Der stolze König der Saison.",
      "El orgulloso rey de la temporada.", "O orgulhoso rei da temporada.", "Il fiero re della stagione.",
      "シーズンのほこり高き王さま。", "시즌의 당당한 왕이에요.")),
]

# The decorations: per aquarium its scene's views (name, icon id), each with a name and a line.
DECO_WORDS = {
    "Chest": (("Treasure Chest", "Coffre au trésor", "Schatztruhe", "Cofre del tesoro", "Baú do tesouro",
               "Forziere", "たからばこ", "보물상자"),
              ("Nobody knows who left it here.", "Personne ne sait qui l'a laissé ici.",
               "Niemand weiß, wer sie hierließ.", "Nadie sabe quién lo dejó aquí.", "Ninguém sabe quem o deixou aqui.",
               "Nessuno sa chi l'abbia lasciato qui.", "だれがおいたのかはひみつ。", "누가 두고 갔는지 아무도 몰라요.")),
    "Starfish": (("Starfish", "Étoile de mer", "Seestern", "Estrella de mar", "Estrela-do-mar", "Stella marina",
                  "ヒトデ", "불가사리"),
                 ("A star that fell into the sea.", "Une étoile tombée dans la mer.", "Ein Stern, der ins Meer fiel.",
                  "Una estrella que cayó al mar.", "Uma estrela que caiu no mar.", "Una stella caduta in mare.",
                  "海に落ちたお星さま。", "바다에 떨어진 별이에요.")),
    "Shell": (("Giant Shell", "Coquillage géant", "Riesenmuschel", "Concha gigante", "Concha gigante",
               "Conchiglia gigante", "大きな貝がら", "커다란 조개"),
              ("Hold it close and hear the waves.", "Approchez-le et écoutez les vagues.",
               "Halte sie ans Ohr und hör die Wellen.", "Acércala y oirás las olas.", "Aproxime e ouça as ondas.",
               "Avvicinala e senti le onde.", "耳をあてると波の音。", "귀에 대면 파도 소리가 들려요.")),
    "Amphora": (("Amphora", "Amphore", "Amphore", "Ánfora", "Ânfora", "Anfora", "つぼ", "항아리"),
                ("Once full of olive oil, now of fish.", "Jadis pleine d'huile, aujourd'hui de poissons.",
                 "Einst voller Öl, heute voller Fische.", "Antes llena de aceite, ahora de peces.",
                 "Antes cheia de azeite, agora de peixes.", "Un tempo piena d'olio, ora di pesci.",
                 "むかしは油、いまは魚でいっぱい。", "옛날엔 기름, 지금은 물고기로 가득해요.")),
    "Anchor": (("Old Anchor", "Vieille ancre", "Alter Anker", "Ancla vieja", "Âncora velha", "Vecchia ancora",
                "古いいかり", "오래된 닻"),
               ("It held a ship for a hundred years.", "Il a retenu un navire pendant cent ans.",
                "Er hielt ein Schiff hundert Jahre lang.", "Sujetó un barco durante cien años.",
                "Segurou um navio por cem anos.", "Ha tenuto una nave per cent'anni.", "百年も船をつなぎとめた。",
                "백 년 동안 배를 붙잡아 두었어요.")),
    "Barrel": (("Barrel", "Tonneau", "Fass", "Barril", "Barril", "Barile", "たる", "나무통"),
               ("Rolled off the deck in a storm.", "Tombé du pont pendant une tempête.",
                "Im Sturm vom Deck gerollt.", "Rodó de la cubierta en una tormenta.", "Rolou do convés numa tempestade.",
                "Rotolato giù dal ponte in una tempesta.", "あらしの日に甲板から転がり落ちた。",
                "폭풍우 치던 날 갑판에서 굴러떨어졌어요.")),
    "Cannon": (("Cannon", "Canon", "Kanone", "Cañón", "Canhão", "Cannone", "大ほう", "대포"),
               ("Now it only fires bubbles.", "Maintenant il ne tire que des bulles.", "Heute schießt sie nur Blasen.",
                "Ahora solo dispara burbujas.", "Agora só dispara bolhas.", "Ora spara solo bolle.",
                "いまはあわしか出さない。", "이제는 거품만 쏘아요.")),
    "Wheel": (("Ship's Wheel", "Barre du navire", "Steuerrad", "Timón", "Leme", "Timone", "かじ", "조타륜"),
              ("Steer the whole tank with it.", "Pour piloter tout l'aquarium.", "Damit steuerst du das ganze Becken.",
               "Para guiar todo el acuario.", "Para guiar o aquário inteiro.", "Per guidare tutto l'acquario.",
               "これで水そうごと舵をとろう。", "이걸로 수조 전체를 조종해요.")),
    "Urchin": (("Sea Urchin", "Oursin", "Seeigel", "Erizo de mar", "Ouriço-do-mar", "Riccio di mare", "ウニ", "성게"),
               ("Spiky outside, shy inside.", "Piquant dehors, timide dedans.", "Außen stachlig, innen schüchtern.",
                "Espinoso por fuera, tímido por dentro.", "Espinhoso por fora, tímido por dentro.",
                "Spinoso fuori, timido dentro.", "外はトゲトゲ、中ははずかしがり。", "겉은 뾰족, 속은 수줍어요.")),
    "Column": (("Temple Column", "Colonne du temple", "Tempelsäule", "Columna del templo", "Coluna do templo",
                "Colonna del tempio", "神殿の柱", "신전 기둥"),
               ("It still holds up a little sky.", "Elle soutient encore un bout de ciel.",
                "Sie trägt noch ein Stück Himmel.", "Aún sostiene un trocito de cielo.",
                "Ainda sustenta um pedaço de céu.", "Regge ancora un pezzo di cielo.", "いまも少しだけ空をささえている。",
                "아직도 하늘 한 조각을 받치고 있어요.")),
    "Statue": (("Old Statue", "Vieille statue", "Alte Statue", "Estatua antigua", "Estátua antiga",
                "Statua antica", "古い石像", "오래된 석상"),
               ("Smiles at every fish that passes.", "Sourit à chaque poisson qui passe.",
                "Lächelt jedem Fisch zu, der vorbeischwimmt.", "Sonríe a cada pez que pasa.",
                "Sorri a cada peixe que passa.", "Sorride a ogni pesce che passa.", "通る魚みんなにほほえむ。",
                "지나가는 물고기마다 미소 지어요.")),
    "Arch": (("Stone Arch", "Arche de pierre", "Steinbogen", "Arco de piedra", "Arco de pedra", "Arco di pietra",
              "石のアーチ", "돌 아치"),
             ("The gate to a city under the sea.", "La porte d'une cité sous la mer.", "Das Tor zu einer Stadt im Meer.",
              "La puerta a una ciudad bajo el mar.", "O portão de uma cidade sob o mar.",
              "La porta di una città sotto il mare.", "海の底の町への門。", "바닷속 도시로 가는 문이에요.")),
    "Crystals": (("Crystals", "Cristaux", "Kristalle", "Cristales", "Cristais", "Cristalli", "クリスタル", "수정"),
                 ("They ring softly when fish touch them.", "Ils tintent quand un poisson les frôle.",
                  "Sie klingen leise, wenn Fische sie streifen.", "Suenan suave cuando un pez los roza.",
                  "Tilintam quando um peixe os toca.", "Tintinnano quando un pesce li sfiora.",
                  "魚がふれるとやさしく鳴る。", "물고기가 닿으면 살며시 울려요.")),
    "Iceberg": (("Little Iceberg", "Petit iceberg", "Kleiner Eisberg", "Pequeño iceberg", "Pequeno iceberg",
                 "Piccolo iceberg", "小さな氷山", "작은 빙산"),
                ("Most of it hides below, like a secret.", "Presque tout est caché, comme un secret.",
                 "Das meiste ist verborgen, wie ein Geheimnis.", "Casi todo se esconde, como un secreto.",
                 "Quase tudo se esconde, como um segredo.", "Quasi tutto è nascosto, come un segreto.",
                 "ほとんどが水の下、ひみつみたいに。", "대부분이 물 아래 숨어 있어요, 비밀처럼.")),
    "Snowman": (("Snowman", "Bonhomme de neige", "Schneemann", "Muñeco de nieve", "Boneco de neve",
                 "Pupazzo di neve", "ゆきだるま", "눈사람"),
                ("The only snowman that never melts.", "Le seul bonhomme qui ne fond jamais.",
                 "Der einzige Schneemann, der nie schmilzt.", "El único muñeco que nunca se derrite.",
                 "O único boneco que nunca derrete.", "L'unico pupazzo che non si scioglie mai.",
                 "ぜったいにとけないゆきだるま。", "절대 녹지 않는 눈사람이에요.")),
    "Mushrooms": (("Glow Mushrooms", "Champignons lumineux", "Leuchtpilze", "Setas luminosas",
                   "Cogumelos luminosos", "Funghi luminosi", "光るキノコ", "빛나는 버섯"),
                  ("They light the way in the deep.", "Ils éclairent le chemin des abysses.",
                   "Sie leuchten den Weg in der Tiefe.", "Iluminan el camino en lo hondo.",
                   "Iluminam o caminho no fundo.", "Illuminano la via negli abissi.", "深海の道を照らす。",
                   "깊은 바다의 길을 밝혀요.")),
    "Vent": (("Warm Vent", "Source chaude", "Warme Quelle", "Fumarola", "Fonte quente", "Sorgente calda",
              "あたたかい噴き出し口", "따뜻한 분출구"),
             ("Bubbles rise from it day and night.", "Des bulles en montent jour et nuit.",
              "Tag und Nacht steigen Blasen auf.", "De ella suben burbujas día y noche.",
              "Dela sobem bolhas dia e noite.", "Ne salgono bolle giorno e notte.", "昼も夜もあわがのぼる。",
              "밤낮으로 거품이 올라와요.")),
    "Jelly": (("Jelly Lantern", "Lanterne méduse", "Quallenlaterne", "Farol medusa", "Lanterna água-viva",
               "Lanterna medusa", "クラゲのランタン", "해파리 등불"),
              ("A lantern that swims by itself.", "Une lanterne qui nage toute seule.",
               "Eine Laterne, die von selbst schwimmt.", "Un farol que nada solo.", "Uma lanterna que nada sozinha.",
               "Una lanterna che nuota da sola.", "ひとりで泳ぐランタン。", "혼자서 헤엄치는 등불이에요.")),
    "Carousel": (("Carousel", "Manège", "Karussell", "Carrusel", "Carrossel", "Giostra", "メリーゴーランド",
                  "회전목마"),
                 ("Seahorses take turns on it.", "Les hippocampes y montent chacun leur tour.",
                  "Die Seepferdchen fahren abwechselnd.", "Los caballitos de mar se turnan.",
                  "Os cavalos-marinhos revezam-se nele.", "I cavallucci fanno a turno.", "タツノオトシゴが順番にのる。",
                  "해마들이 차례로 타요.")),
    "Gift": (("Gift Box", "Boîte cadeau", "Geschenkbox", "Caja de regalo", "Caixa de presente", "Scatola regalo",
              "プレゼント箱", "선물 상자"),
             ("What is inside? Nobody will tell.", "Qu'y a-t-il dedans ? Personne ne le dira.",
              "Was drin ist? Das verrät keiner.", "¿Qué hay dentro? Nadie lo dirá.", "O que há dentro? Ninguém conta.",
              "Cosa c'è dentro? Nessuno lo dirà.", "中身はだれも教えてくれない。", "안에 뭐가 있을까요? 아무도 몰라요.")),
    "Present": (("Blue Present", "Cadeau bleu", "Blaues Geschenk", "Regalo azul", "Presente azul", "Regalo blu",
                 "青いプレゼント", "파란 선물"),
                ("Tied with the ribbon of a wave.", "Noué avec le ruban d'une vague.",
                 "Mit dem Band einer Welle gebunden.", "Atado con la cinta de una ola.", "Atado com a fita de uma onda.",
                 "Legato col nastro di un'onda.", "波のリボンでむすんである。", "파도 리본으로 묶여 있어요.")),
    "Lanterns": (("Festival Lanterns", "Lanternes de fête", "Festlaternen", "Farolillos de fiesta",
                  "Lanternas de festa", "Lanterne di festa", "おまつりちょうちん", "축제 등불"),
                 ("They glow for the sea festival.", "Elles brillent pour la fête de la mer.",
                  "Sie leuchten zum Meeresfest.", "Brillan para la fiesta del mar.", "Brilham para a festa do mar.",
                  "Brillano per la festa del mare.", "海のおまつりのために光る。", "바다 축제를 위해 빛나요.")),
}
DECORATIONS = {
    41101: ["Chest", "Starfish", "Shell", "Amphora"], 41102: ["Anchor", "Barrel", "Cannon", "Wheel"],
    41103: ["Urchin", "Shell", "Starfish", "Amphora"], 41104: ["Column", "Statue", "Amphora", "Arch"],
    41105: ["Crystals", "Iceberg", "Snowman", "Shell"], 41106: ["Mushrooms", "Vent", "Jelly", "Crystals"],
    41107: ["Carousel", "Gift", "Present", "Lanterns"],
}


def deco_id(aquarium, index):
    """Decoration ids: 421n1-421n4 for the aquariums n = 1-5 and 7, 42001-42004 for the sixth."""
    n = aquarium - 41100
    return 42001 + index if n == 6 else 42100 + n * 10 + index + 1


# Player levels granting aquariums; the decorations follow on the odd levels after their aquarium.
AQUARIUM_LEVELS = {41102: 21, 41103: 35, 41104: 50, 41105: 65, 41106: 80}
CHARACTER_LEVELS = {3: 60003, 9: 60004}
LEVEL_COUNT = 100


def exp_cost(level):
    if level < 2:
        return 0
    if level <= 21:
        return 5
    return min(150, 20 + (level - 22) * 2)


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as handle:
        return list(csv.reader(handle))


def write_csv(path, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerows(rows)
    path.write_text(out.getvalue(), encoding="utf-8")


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def text_block(key, values):
    return "%s:\n" % key + "".join("  %s: %s\n" % (lang, quote(value)) for lang, value in zip(LANGS, values))


def fish_rows():
    """(id, plan, palette, colour type, aquarium, name, description) of every generated fish."""
    fish = []
    for aquarium, plans in AQUARIUM_PLANS.items():
        theme = AQUARIUMS[aquarium]
        for index, (fish_id, plan) in enumerate(zip(AQUARIUM_IDS[aquarium], plans)):
            colour = 1 if index < 8 else (2 if index < 11 else 3)
            palette = theme["palettes"][index % len(theme["palettes"])]
            name = fish_name(theme["modifier"], plan)
            desc = tuple("%s %s" % (t, h) for t, h in zip(TRAITS[plan], theme["home"]))
            fish.append((fish_id, plan, palette, colour, aquarium, name, desc))
    for fish_id, plan, palette, modifier, line in REWARD_FISH:
        colour = 3 if fish_id in (40002, 40004, 40070, 40071) else 2
        fish.append((fish_id, plan, palette, colour, 0, fish_name(modifier, plan), line))
    return fish


COSTS = {1: ("100,150,200", 20), 2: ("250,375,500", 50), 3: ("600,900,1200", 120)}
FRAMES = {1: "AlbumFishItemUI_CommonBg", 2: "AlbumFishItemUI_RareBg", 3: "AlbumFishItemUI_EpicBg"}
WEIGHTS = {1: 60, 2: 30, 3: 10}
RARITY = {1: "common", 2: "rare", 3: "epic"}


def unlock_notice(aquarium):
    """The album's notice on a fish not caught yet: fished in its own aquarium, or a visitor of any."""
    return "Album_Unlock_Fishing" if aquarium else "Album_Unlock_Unique"


def write_fish(fish):
    table = read_csv(TABLES / "FishConfig.csv")
    header, kept = table[0], [row for row in table[1:] if int(row[0]) in range(40101, 40119)]
    notice, home = header.index("UnlockNotice"), header.index("UnlockAquarium")
    for row in kept:
        row[notice] = unlock_notice(int(row[home]))
    order = len(kept)
    rows = []
    for fish_id, plan, palette, colour, aquarium, _, _ in fish:
        order += 1
        cost, sell = COSTS[colour]
        frame = FRAMES[colour] if aquarium else "AlbumFishItemUI_UniqeBg"
        rows.append([fish_id, order, 0, 1, 2 if plan in ("jellyfish", "ray", "turtle") else 1, 0,
                     "fish_icon_%d" % fish_id, "fish_skeleton_move_%d" % fish_id, 8, 14, 50, 2, 0,
                     "Fish_Name_%d" % fish_id, "Fish_Desc_%d" % fish_id, cost, "", sell, 0, 2, 100,
                     1 if aquarium else 0, colour, aquarium, WEIGHTS[colour], "", frame, 1, unlock_notice(aquarium),
                     "(0.5|0.9)"])
    write_csv(TABLES / "FishConfig.csv", [header] + kept + rows)

    art = read_csv(ROOT / "art/fish/fish.csv")
    art_rows = [row for row in art[1:] if int(row[0]) in range(40101, 40119)]
    for fish_id, plan, (body, belly, fin, mark), colour, _, name, _ in fish:
        count = {"bands": 3, "stripes": 6, "scales": 5, "spots": 4, "patches": 4, "gills": 3, "rings": 5,
                 "plates": 7, "none": 0}[PATTERNS[plan]]
        art_rows.append([fish_id, name[0], plan, body, belly, fin, PATTERNS[plan], mark, count, SIZES[plan],
                         RARITY[colour]])
    write_csv(ROOT / "art/fish/fish.csv", [art[0]] + art_rows)

    text = (TEXTS / "fish.yaml").read_text(encoding="utf-8")
    text = text.split("\n# Generated fish", 1)[0].rstrip("\n") + "\n"
    text += "\n# Generated fish: the aquariums 2 to 7 and the reward fish.\n\n"
    for fish_id, _, _, _, _, name, desc in fish:
        text += text_block("Fish_Name_%d" % fish_id, name) + text_block("Fish_Desc_%d" % fish_id, desc)
    (TEXTS / "fish.yaml").write_text(text, encoding="utf-8")


def write_decorations():
    rows = [["ID", "RewardID", "Des", "Thumbnail", "DecoSkeleton", "AQuariumID", "GetType", "ColorType",
             "WeightValue", "FrameType", "DecoImage", "UnlockNotice", "DescKey", "AlbumImageScale"]]
    texts = "# The decorations' names and lines.\n\n"
    for aquarium, names in DECORATIONS.items():
        theme = THEME_NAMES[aquarium]
        for index, view in enumerate(names):
            did = deco_id(aquarium, index)
            image = "aquarium_%s/deco_%s" % (theme, "lantern_jelly" if view == "Jelly" else view.lower())
            if view == "Present":
                image = "aquarium_%s/deco_gift" % theme
            rows.append([did, did, "Deco_Name_%d" % did, image, "", aquarium, 1, 1, 100,
                         "AlbumFishItemUI_PlantBg", image, "Album_Unlock_Deco", "Deco_Desc_%d" % did, 100])
            name, line = DECO_WORDS[view]
            texts += text_block("Deco_Name_%d" % did, name) + text_block("Deco_Desc_%d" % did, line)
    write_csv(TABLES / "DecoConfig.csv", rows)
    (TEXTS / "decorations.yaml").write_text(texts, encoding="utf-8")


def write_levels():
    decos = []
    starts = {41101: 1, 41107: 15, **AQUARIUM_LEVELS}
    for aquarium, names in DECORATIONS.items():
        decos.append((starts[aquarium], [deco_id(aquarium, i) for i in range(len(names))]))
    rewards = {}
    for level, aquarium in ((lvl, aq) for aq, lvl in AQUARIUM_LEVELS.items()):
        rewards[level] = (aquarium, 1)
    rewards.update({level: (char, 1) for level, char in CHARACTER_LEVELS.items()})
    # Each aquarium's decorations on the free odd levels after it, two levels apart.
    for start, ids in decos:
        level = start + 2 if start % 2 else start + 1
        for did in ids:
            while level in rewards:
                level += 2
            rewards[level] = (did, 1)
            level += 4 if start > 1 else 2
    rows = [["LevelId", "ExpCost", "RewardType", "RewardValue", "ExtraReward"]]
    for level in range(1, LEVEL_COUNT + 1):
        item, count = rewards.get(level, (20001, 10 + level if level <= 21 else 30 + level))
        rows.append([level, exp_cost(level), item, count, ""])
    rows[-1] = [LEVEL_COUNT, exp_cost(LEVEL_COUNT), 20001, 1200, ""]
    write_csv(TABLES / "PlayerLevelConfig.csv", rows)


def write_fishing():
    rows = [["ID", "SceneUpBgName", "SceneDownBgName", "MaxScreenFishNum", "FishScale", "FishSpeedScale",
             "Layer1FishCoordinate", "Layer2FishCoordinate", "Layer3FishCoordinate", "Layer4FishCoordinate",
             "HookedFishCoordinate", "HookedFishNewCoordinate", "NewFishArray", "UnderwaterEffect"]]
    for aquarium in range(41101, 41108):
        layers = []
        for layer in range(4):
            y = 760 + layer * 300
            spots = ["(%d|%d|%d)" % (x, y + (index % 2) * 60, 1 if x < 0 else -1)
                     for index, x in enumerate((-420, 420, -460, 460))]
            layers.append(",".join(spots))
        rows.append([aquarium, "fishing_bg_up_%d" % aquarium, "fishing_bg_down_%d" % aquarium, 12,
                     "100,90,80,70", "100,95,90,85"] + layers + ["", "900,1200,1500", script(aquarium),
                                                                 "FishingBGDH_%d" % aquarium])
    write_csv(TABLES / "FishingConfig.csv", rows)


def fishable_counts(aquarium):
    table = read_csv(TABLES / "FishConfig.csv")
    col = {name: i for i, name in enumerate(table[0])}
    counts = {1: 0, 2: 0, 3: 0}
    for row in table[1:]:
        if row[col["UnlockAquarium"]] == str(aquarium) and row[col["GetFrom"]] == "1":
            counts[int(row[col["ColorType"]])] += 1
    return counts


def script(aquarium):
    """The catch order: two commons first, a rare every fourth catch, the epic third from last, and a repeat of a
    fish already caught after every fifth new one."""
    counts = fishable_counts(aquarium)
    order = [1] * counts[1]
    for index in range(counts[2]):
        order.insert(min(len(order), 2 + index * 4), 2)
    order.insert(max(1, len(order) - 2), 3) if counts[3] else None
    with_repeats = []
    for index, colour in enumerate(order):
        with_repeats.append(colour)
        if index % 5 == 4 and index < len(order) - 1:
            with_repeats.append(0)
    return ",".join(str(v) for v in with_repeats)


def check_scripts(fish):
    """Each aquarium's script names as many fish of each colour as the aquarium has to fish."""
    table = read_csv(TABLES / "FishConfig.csv")
    header = table[0]
    col = {name: i for i, name in enumerate(header)}
    fishing = read_csv(TABLES / "FishingConfig.csv")
    for row in fishing[1:]:
        aquarium = row[0]
        counts = {1: 0, 2: 0, 3: 0}
        for fish_row in table[1:]:
            if fish_row[col["UnlockAquarium"]] == aquarium and fish_row[col["GetFrom"]] == "1":
                counts[int(fish_row[col["ColorType"]])] += 1
        script = [int(v) for v in row[12].split(",")]
        scripted = {c: sum(1 for v in script if (v if v in (1, 2) else (3 if v else 0)) == c) for c in (1, 2, 3)}
        assert scripted == counts, (aquarium, scripted, counts)


def write_album_boxes():
    rows = [["ID", "NodeID", "NeedFish", "RewardType", "RewardValue", "AlbumBoxNotice", "AlbumBoxImg",
             "AlbumBoxImgOpened", "AlbumBoxSpecialNotice"]]
    cosmetics = [11004, 50004, 11005, 12004, 11006, 50005, 11007, 12005, 11008, 50006, 11009, 50007, 11010]
    aquariums = {}
    box_rewards = []
    for aquarium in range(41101, 41108):
        for node in range(1, 5):
            box_rewards.append((aquarium, node))
    # Cosmetics in the second and fourth box of each aquarium, coins elsewhere.
    for aquarium, node in box_rewards:
        box = (aquarium - 41100) * 10 + node
        if node in (2, 4) and cosmetics:
            reward, value = cosmetics.pop(0), 1
        elif node == 3 and cosmetics and aquarium >= 41105:
            reward, value = cosmetics.pop(0), 1
        else:
            reward, value = 20001, 150 * node + 50 * (aquarium - 41101)
        rows.append([box, node, node * 4, reward, value, "Album_Box_Notice", "AlbumRewardItemUI_%d_1" % node,
                     "AlbumRewardItemUI_%d_2" % node, ""])
        aquariums.setdefault(aquarium, []).append(box)
    assert not cosmetics, cosmetics
    write_csv(TABLES / "AquariumsRewardConfig.csv", rows)
    table = read_csv(TABLES / "AquariumsConfig.csv")
    col = {name: i for i, name in enumerate(table[0])}
    unlock = {41101: 60, 41102: 80, 41103: 100, 41104: 120, 41105: 140, 41106: 160, 41107: 100}
    labels = {41101: 1, 41107: 15, **AQUARIUM_LEVELS}
    for row in table[1:]:
        aquarium = int(row[0])
        row[col["AquariumBoxId"]] = ",".join(str(box) for box in aquariums[aquarium])
        row[col["UnlockCoin"]] = str(unlock[aquarium])
        row[col["AquariumUnlockLevel"]] = str(labels[aquarium])
        row[col["BallNewFish"]] = "2"
        if aquarium == 41107:
            row[col["LimitLevel"]] = "15"
            row[col["Period"]] = "20261201-20280101"
    write_csv(TABLES / "AquariumsConfig.csv", table)


def write_avatars_and_names():
    rows = [["ID", "SortId", "Gender"]]
    for index in range(29):
        rows.append([31000 + index, index + 1, 1 if index % 2 else -1])
    write_csv(TABLES / "PlayerHeadImgConfig.csv", rows)
    names = ["Mira", "Tomas", "Ines", "Kai", "Lena", "Jonah", "Aiko", "Mateo", "Sofia", "Noah", "Yuna", "Liam",
             "Chloe", "Ravi", "Elena", "Oskar", "Hana", "Leo", "Amara", "Felix", "Marta", "Hugo", "Nadia", "Theo",
             "Clara", "Diego", "Freya", "Emil", "Zara", "Pablo", "Ida", "Marco", "Lucia", "Jin", "Greta", "Sami",
             "Alma", "Ruben", "Nora", "Tariq", "Elsa", "Bruno", "Maya", "Otto", "Rosa", "Ivan", "Leila", "Arne",
             "Celia", "Dario", "Minji", "Jonas", "Ayla", "Rafael", "Selma", "Kenji", "Vera", "Luca", "Nina",
             "Anton"]
    girls = {"Mira", "Ines", "Lena", "Aiko", "Sofia", "Yuna", "Chloe", "Elena", "Hana", "Amara", "Marta", "Nadia",
             "Clara", "Freya", "Zara", "Ida", "Lucia", "Greta", "Alma", "Nora", "Elsa", "Maya", "Rosa", "Leila",
             "Celia", "Minji", "Ayla", "Selma", "Vera", "Nina"}
    rng = random.Random(7)
    full = []
    for name in names:
        full.append((name, 1 if name in girls else -1))
        full.append(("%s%d" % (name, rng.randrange(10, 99)), 0))
    rows = [["ID", "Name", "Gender"]] + [[index + 1, name, gender] for index, (name, gender) in enumerate(full)]
    write_csv(TABLES / "RobotNameConfig.csv", rows)


def write_win_animations():
    rows = [["Id", "Cost", "DispalyOrder", "picture"]]
    costs = (0, 1500, 1500, 2000, 2000, 2500, 2500)
    for index, cost in enumerate(costs):
        rows.append([50001 + index, cost, index + 1, "win_ani_%d" % (50001 + index)])
    write_csv(TABLES / "WinAniPathConfig.csv", rows)


def write_items(fish):
    table = read_csv(TABLES / "ItemConfig.csv")
    header = table[0]
    keep = [row for row in table[1:] if int(row[1]) not in (31, 40, 41, 42, 60)]
    rows = []
    for index in range(29):
        hid = 31000 + index
        rows.append([hid, 31, "headportrait_%d" % hid, "headportrait_%d" % hid, "Item_Name_Head", "Item_Desc_Head"])
    fish_ids = [int(row[0]) for row in read_csv(TABLES / "FishConfig.csv")[1:]]
    for fid in fish_ids:
        rows.append([fid, 40, "fish_icon_%d" % fid, "fish_icon_%d" % fid, "Fish_Name_%d" % fid, "Fish_Desc_%d" % fid])
    for aquarium in range(41101, 41108):
        n = aquarium - 41100
        rows.append([aquarium, 41, "SelectAquariumItem_Level%d" % n, "AlbumBowlUI_Level%d" % n,
                     "Aquarium_Name_%d" % aquarium, "Aquarium_Name_%d" % aquarium])
    for row in read_csv(TABLES / "DecoConfig.csv")[1:]:
        rows.append([row[0], 42, row[3], row[3], row[2], row[12]])
    for character in range(60001, 60005):
        n = character - 60000
        rows.append([character, 60, "Npc_Icon_%d" % n, "Npc_Icon_%d" % n, "Character_Name_%d" % character,
                     "Character_Name_%d" % character])
    write_csv(TABLES / "ItemConfig.csv", [header] + keep + rows)


def write_daily_bonus():
    table = read_csv(TABLES / "DailyRewardConfig.csv")
    fish_days = {104: 40001, 107: 40109, 204: 40002, 207: 40111, 304: 40112, 307: 40115, 404: 40116, 407: 40118}
    for row in table[1:]:
        rid = int(row[0])
        if rid in fish_days:
            row[3], row[4], row[5] = "0", str(fish_days[rid]), "0"
    write_csv(TABLES / "DailyRewardConfig.csv", table)


def main():
    fish = fish_rows()
    write_fish(fish)
    write_decorations()
    write_levels()
    write_fishing()
    check_scripts(fish)
    write_album_boxes()
    write_avatars_and_names()
    write_win_animations()
    write_items(fish)
    write_daily_bonus()


if __name__ == "__main__":
    main()

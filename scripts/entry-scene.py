#!/usr/bin/env python3
"""Writes the entry scene (resources/scenes/00.json) and the animator controllers it uses
(resources/Animations/Dugme.json, RedGodine.json). The scene is data: edit this script, run it,
and check the written files in. The age list's 81 rows and the rows' looks are why it is a script.

    python3 scripts/entry-scene.py
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

# Screens that open over others draw with their own camera on this layer only.
PROMPT_LAYER = 8
ALL_BUT_PROMPTS = -1 & ~(1 << PROMPT_LAYER)


def obj(name, pos=None, comps=None, children=None, active=True, scale=None, rot=None, layer=None, tag=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def sprite(shape, size, color, order, radius=None):
    c = {"type": "SpriteRenderer", "shape": shape, "size": list(size), "color": color, "sortingOrder": order}
    if radius is not None:
        c["cornerRadius"] = radius
    return c


def label(text, px, color, order, anchor="MiddleCenter"):
    return {"type": "TextMesh", "text": text, "fontSize": px, "characterSize": 0.1, "anchor": anchor,
            "alignment": "Center", "color": color, "sortingOrder": order}


def box(w, h):
    return {"type": "BoxCollider", "size": [w, h, 0.2]}


PRESS = {"type": "Animator", "controller": "Animations/Dugme.json"}


def camera(name, depth, background, mask=ALL_BUT_PROMPTS, clear="SolidColor", lit=False, tag=None, layer=None):
    c = {"type": "Camera", "orthographicSize": 5, "depth": depth, "backgroundColor": background,
         "cullingMask": mask, "clearFlags": clear}
    if lit:
        c["applyAmbientLight"] = True
    return obj(name, pos=(0, 0, -10), comps=[c], tag=tag, layer=layer)


def round_button(name, pos, radius, color, glyph, glyph_px, order, glyph_color="#FFFFFF", layer=None, z=0):
    return obj(name, pos=(pos[0], pos[1], z), layer=layer,
               comps=[sprite("Ellipse", (radius * 2, radius * 2), color, order), box(radius * 2, radius * 2), PRESS],
               children=[
                   obj(name + "Senka", pos=(0.03, -0.05, 0.01), layer=layer,
                       comps=[sprite("Ellipse", (radius * 2, radius * 2), "#0000001F", order - 1)]),
                   obj(name + "Znak", pos=(0, 0, 0), layer=layer, comps=[label(glyph, glyph_px, glyph_color, order + 1)]),
               ])


def pill_button(name, pos, size, color, glyph, glyph_px, order, layer=None, z=0):
    w, h = size
    return obj(name, pos=(pos[0], pos[1], z), layer=layer,
               comps=[sprite("RoundedRectangle", size, color, order, radius=h / 2), box(w, h), PRESS],
               children=[
                   obj(name + "Senka", pos=(0, -0.07, 0.01), layer=layer,
                       comps=[sprite("RoundedRectangle", size, "#00000024", order - 1, radius=h / 2)]),
                   obj(name + "Znak", pos=(0, 0.02, 0), layer=layer, comps=[label(glyph, glyph_px, "#FFFFFF", order + 1)]),
               ])


def clip(name, length, tracks):
    return {"name": name, "length": length, "tracks": tracks}


# --- the maker-logo intro -------------------------------------------------------------------

LINE_COLOURS = ["#FF6F61", "#FFA94D", "#FFD43B", "#8CE99A", "#4DD4C6", "#74C0FC", "#B197FC"]
SCREEN_W, SCREEN_H = 5.7, 10.4


def cube(edge):
    # An isometric cube from three congruent rhombi: a square turned 45 degrees, flattened to
    # tan 30 and turned by 0, 120 and 240 degrees around the cube's centre.
    side = edge * 0.8660254 * 1.4142136
    faces = []
    for i, (angle, colour) in enumerate([(0, "#FFC46B"), (120, "#F08A24"), (240, "#C9621A")]):
        a = math.radians(90 + angle)
        centre = (round(math.cos(a) * edge / 2, 4), round(math.sin(a) * edge / 2, 4), 0)
        faces.append(obj("Strana%d" % (i + 1), pos=centre, rot=(0, 0, angle), children=[
            obj("Spljosteno", scale=(1, 0.57735, 1), children=[
                obj("Kvadrat", rot=(0, 0, 45), comps=[sprite("Rectangle", (side, side), colour, 3)])])]))
    return faces


def star(name, pos, size, active=False):
    return obj(name, pos=pos, active=active, children=[
        obj(name + "Sjaj", comps=[sprite("Ellipse", (size * 0.55, size * 0.55), "#FFF3BF88", 7)]),
        obj(name + "Zrak1", comps=[sprite("Ellipse", (size * 0.16, size), "#FFD54A", 8)]),
        obj(name + "Zrak2", rot=(0, 0, 90), comps=[sprite("Ellipse", (size * 0.16, size), "#FFD54A", 8)]),
        obj(name + "Srce", comps=[sprite("Ellipse", (size * 0.2, size * 0.2), "#FFFFFF", 9)]),
    ])


def intro():
    lines = []
    step = SCREEN_W / 7
    for i in range(7):
        x = round(-SCREEN_W / 2 + step / 2 + i * step, 4)
        lines.append(obj("Linija%d" % (i + 1), pos=(x, 0, 0), comps=[sprite("Rectangle", (step + 0.02, SCREEN_H), LINE_COLOURS[i], 5)]))
    kockica = obj("Kockica", pos=(0, 0.85, 0), scale=(0, 0, 1), children=cube(1.5), comps=[{
        "type": "Animation",
        "clips": [clip("Kockica", 0.5, [{"path": "", "property": "scale",
                                          "keys": [[0, 0, 0, 1], [0.3, 1.15, 1.15, 1], [0.5, 1, 1, 1]]}])]}])
    finalna = obj("Finalna", active=False, children=[
        obj("FinalnaSenka", pos=(0, -0.55, 0), comps=[sprite("Ellipse", (1.9, 0.32), "#00000022", 2)]),
        kockica,
        obj("Ime", pos=(0, -1.25, 0), comps=[label("Vornhald", 84, "#3B2A1E", 3)]),
        obj("ImeCrta", pos=(0, -1.95, 0), comps=[sprite("RoundedRectangle", (1.6, 0.08), "#F08A24", 3, radius=0.04)]),
    ])
    # The cover hides the name until the orange makes way for the white.
    prekriveno = obj("Prekriveno", pos=(0, -1.55, 0), active=False,
                     comps=[sprite("Rectangle", (SCREEN_W, 1.3), "#F39A2B", 4), {
                         "type": "Animation",
                         "clips": [clip("sakrij", 0.4, [
                             {"path": "", "property": "position.y", "keys": [[0, -1.55], [0.4, -2.9]]},
                             {"path": "", "property": "color.a", "component": "SpriteRenderer", "keys": [[0, 1], [0.35, 0]]}])]}])
    narandzasta = obj("NarandzastaPoz", comps=[sprite("Rectangle", (SCREEN_W, SCREEN_H), "#F39A2B", 1), {
        "type": "Animation",
        "clips": [clip("narHide", 0.45, [{"path": "", "property": "color.a", "component": "SpriteRenderer",
                                          "keys": [[0, 1], [0.45, 0]]}])]}])
    root = obj("VornhaldAnimacija", active=False, children=[
        camera("IntroKamera", 0, "#000000", lit=True),
        obj("BelaPozadina", active=False, comps=[sprite("Rectangle", (SCREEN_W, SCREEN_H), "#FFFFFF", 0)]),
        narandzasta,
        finalna,
        prekriveno,
        obj("Linije", active=False, children=lines),
        star("zvezdica1", (-1.35, 2.35, 0), 0.9),
        star("zvezdica2", (1.45, 1.7, 0), 0.7),
    ])
    logo = obj("LogoVornhald", comps=[{
        "type": "LogoVornhald",
        "Klip1": "LogoVornhald/Klip1", "Klip2": "LogoVornhald/Klip2",
        "Finalna": "VornhaldAnimacija/Finalna", "NarandzastaPoz": "VornhaldAnimacija/NarandzastaPoz",
        "BelaPozadina": "VornhaldAnimacija/BelaPozadina", "Kockica": "VornhaldAnimacija/Finalna/Kockica",
        "Prekriveno": "VornhaldAnimacija/Prekriveno", "zvezdica1": "VornhaldAnimacija/zvezdica1",
        "zvezdica2": "VornhaldAnimacija/zvezdica2", "Linije": "VornhaldAnimacija/Linije",
        **{"Linija%d" % i: "VornhaldAnimacija/Linije/Linija%d" % i for i in range(1, 8)},
        "vornhaldAnimacijaGame": "VornhaldAnimacija", "godineIPolEkran": "GodineIPolEkran"}], children=[
        obj("Klip1", comps=[{"type": "AudioSource", "clip": "Sounds/whoosh", "playOnAwake": False}]),
        obj("Klip2", comps=[{"type": "AudioSource", "clip": "Sounds/chime", "playOnAwake": False}]),
    ])
    return [logo, root]


# --- the age and gender screen ----------------------------------------------------------------

LIST_Y = -1.49   # the middle of the list: the row there is the chosen age
ROW = 75         # list units between rows
ROWS = 81


def age_rows():
    rows = [obj("Vrh", comps=[{"type": "RectTransform", "sizeDelta": [10, 10]}])]
    for i in range(ROWS):
        rows.append(obj("Red%d" % i, pos=(0, -i * ROW, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [200, 70]},
            {"type": "PozicijaGodine"},
            {"type": "Animator", "controller": "Animations/RedGodine.json"},
        ], children=[obj("Broj", comps=[
            {"type": "RectTransform", "sizeDelta": [200, 70]},
            {"type": "Text", "text": "", "fontSize": 52, "alignment": "MiddleCenter", "color": "#5A4A42",
             "horizontalOverflow": "Overflow"}])]))
    return rows


def cake():
    parts = [
        obj("Tanjir", pos=(0, -0.42, 0), comps=[sprite("Ellipse", (1.5, 0.28), "#E9DCCF", 2)]),
        obj("Torta", pos=(0, -0.12, 0), comps=[sprite("RoundedRectangle", (1.2, 0.62), "#F7A6C8", 3, radius=0.12)]),
        obj("Glazura", pos=(0, 0.12, 0), comps=[sprite("RoundedRectangle", (1.26, 0.2), "#FFFFFF", 4, radius=0.1)]),
        obj("Traka", pos=(0, -0.2, 0), comps=[sprite("Rectangle", (1.2, 0.08), "#E8732C", 4)]),
    ]
    for i, x in enumerate((-0.35, 0, 0.35)):
        parts.append(obj("Svecica%d" % (i + 1), pos=(x, 0.37, 0), comps=[
            sprite("RoundedRectangle", (0.09, 0.34), ["#74C0FC", "#8CE99A", "#FFD43B"][i], 4, radius=0.04)]))
        parts.append(obj("Plamen%d" % (i + 1), pos=(x, 0.62, 0), comps=[sprite("Ellipse", (0.12, 0.2), "#FF922B", 5)]))
    return parts


def age_screen():
    toggle = [
        obj("AktivanNeutralni", pos=(0, 1.744, 0), comps=[sprite("RoundedRectangle", (2.4, 0.9), "#E4E1EA", 3, radius=0.45)]),
        obj("AktivanMuski", pos=(0, 1.744, 0), active=False,
            comps=[sprite("RoundedRectangle", (2.4, 0.9), "#8CCBF2", 3, radius=0.45)]),
        obj("AktivanZenski", pos=(0, 1.744, 0), active=False,
            comps=[sprite("RoundedRectangle", (2.4, 0.9), "#F7A6C8", 3, radius=0.45)]),
        obj("TogglePol", pos=(0, 1.744, 0), comps=[sprite("Ellipse", (0.78, 0.78), "#FFFFFF", 5), box(0.9, 0.9), PRESS],
            children=[obj("TogglePolSenka", pos=(0.02, -0.05, 0.01), comps=[sprite("Ellipse", (0.8, 0.8), "#00000026", 4)]),
                      obj("TogglePolSredina", comps=[sprite("Ellipse", (0.28, 0.28), "#EDE7F3", 6)])]),
        round_button("DugmeMuskiPol", (-1.8, 1.744), 0.38, "#4DABF7", "♂", 52, 4),
        round_button("DugmeZenskiPol", (1.8, 1.744), 0.38, "#F06595", "♀", 52, 4),
    ]
    lista = obj("ListaGodina", pos=(0, LIST_Y, 0), scale=(0.01, 0.01, 1), comps=[
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 3},
        {"type": "RectTransform", "sizeDelta": [220, 300]},
        {"type": "ScrollRect", "content": "ListaGodina/Sadrzaj", "eventCamera": "GodineKamera",
         "viewportSize": [300, 300], "horizontal": False, "clamped": True, "contentMin": [0, 0],
         "contentMax": [0, (ROWS - 2) * ROW],
         "onBeginDrag": [{"target": "ListaGodina", "method": "PoceoDrag"}],
         "onEndDrag": [{"target": "ListaGodina", "method": "ZavrsioDrag"}]},
        {"type": "SnapujSlider"},
    ], children=[obj("Sadrzaj", comps=[{"type": "PodesiGodine"},
                                       {"type": "SliderZvuk", "dugme": "GodineIPolEkran/ZvukListe"}],
                     children=age_rows())])
    privacy = obj("PrivacyPolicyDugme", pos=(-1.95, -4.2, 0), comps=[
        sprite("Ellipse", (0.5, 0.5), "#CFC6D9", 4), box(0.6, 0.6), PRESS,
        {"type": "linijaIspodTeksta", "text": "PrivacyPolicyDugme/PrivacyTekst", "linijaIspod": "PrivacyPolicyDugme/PrivacyCrta"}],
        children=[obj("PrivacyTekst", pos=(0, 0.02, 0), comps=[label("i", 40, "#FFFFFF", 5)]),
                  obj("PrivacyCrta", pos=(0, -0.2, 0), scale=(0.1, 0.02, 1),
                      comps=[sprite("Rectangle", (1, 1), "#FFFFFF", 6)])])
    ui = [
        camera("GodineKamera", 1, "#FFE7C7", tag="MainCamera"),
        obj("PozadinaKrug1", pos=(-2.6, 4.3, 1), comps=[sprite("Ellipse", (3.2, 3.2), "#FFD8A8", -3)]),
        obj("PozadinaKrug2", pos=(2.7, -4.5, 1), comps=[sprite("Ellipse", (3.6, 3.6), "#FFD8A8", -3)]),
        obj("PozadinaKrug3", pos=(2.5, 3.2, 1), comps=[sprite("Ellipse", (0.9, 0.9), "#FFF4E6", -3)]),
        obj("KarticaSenka", pos=(0.06, -0.47, 0.5), comps=[sprite("RoundedRectangle", (5.0, 8.8), "#0000001C", 0, radius=0.5)]),
        obj("Kartica", pos=(0, -0.35, 0.5), comps=[sprite("RoundedRectangle", (5.0, 8.8), "#FFFDF8", 1, radius=0.5)]),
        obj("Naslov", pos=(-0.35, 3.35, 0), children=cake() + [
            obj("Pitanje", pos=(1.3, 0.05, 0), children=[
                obj("PitanjeKrug", comps=[sprite("Ellipse", (0.7, 0.7), "#E8732C", 3)]),
                obj("PitanjeZnak", pos=(0, 0.02, 0), comps=[label("?", 52, "#FFFFFF", 4)])])]),
        round_button("xDugme", (2.05, 3.68), 0.3, "#CFC6D9", "✕", 34, 4),
        obj("PolOkvir", comps=[], children=toggle),
        obj("SredinaListe", pos=(0, LIST_Y, 0.2), comps=[sprite("RoundedRectangle", (2.3, 0.74), "#FFE3C2", 2, radius=0.37)]),
        lista,
        round_button("StrelicaGoreDugme", (1.78, LIST_Y + 0.75), 0.34, "#FFA94D", "▲", 34, 4),
        round_button("StrelicaDoleDugme", (1.78, LIST_Y - 0.75), 0.34, "#FFA94D", "▼", 34, 4),
        pill_button("OkDugme", (0, -3.72), (2.3, 0.9), "#69C36B", "✔", 50, 4),
        privacy,
        obj("DugmeZvuk", comps=[{"type": "AudioSource", "clip": "Sounds/click", "playOnAwake": False}]),
        obj("ZvukListe", comps=[{"type": "AudioSource", "clip": "Sounds/tick", "playOnAwake": False}]),
    ]
    return obj("GodineIPolEkran", active=False, comps=[{
        "type": "GodineEkran", "HudCamera": "GodineKamera", "dugme": "GodineIPolEkran/DugmeZvuk",
        "loaderGame": "LoaderUlaz", "slider": "ListaGodina", "toggleGame": "GodineIPolEkran/PolOkvir/TogglePol",
        "aktivanMuskiPolGame": "AktivanMuski", "aktivanZenskiPolGame": "AktivanZenski",
        "aktivanNeutralniPol": "AktivanNeutralni"}], children=ui)


# --- the microphone prompts and the forced-update screen ----------------------------------------

def microphone_icon(layer, order):
    L = layer
    return [
        obj("MikKrug", layer=L, comps=[sprite("Ellipse", (1.7, 1.7), "#FFE3C2", order)]),
        obj("MikGlava", pos=(0, 0.22, 0), layer=L, comps=[sprite("RoundedRectangle", (0.5, 0.86), "#E8732C", order + 2, radius=0.25)]),
        obj("MikLuk", pos=(0, 0.08, 0), layer=L, comps=[sprite("Ellipse", (0.86, 0.86), "#5A4A42", order + 1)]),
        obj("MikLukUnutra", pos=(0, 0.12, 0), layer=L, comps=[sprite("Ellipse", (0.7, 0.78), "#FFE3C2", order + 1)]),
        obj("MikLukVrh", pos=(0, 0.42, 0), layer=L, comps=[sprite("Rectangle", (0.9, 0.56), "#FFE3C2", order + 1)]),
        obj("MikStalak", pos=(0, -0.42, 0), layer=L, comps=[sprite("Rectangle", (0.08, 0.26), "#5A4A42", order + 1)]),
        obj("MikPostolje", pos=(0, -0.56, 0), layer=L, comps=[sprite("RoundedRectangle", (0.48, 0.09), "#5A4A42", order + 1, radius=0.045)]),
    ]


def prompt(name, component, extra_icon=None, with_sound=False):
    L = PROMPT_LAYER
    z = -2
    icon = microphone_icon(L, 12)
    if extra_icon:
        icon.append(extra_icon)
    comps = [{"type": component, "hudCamera": name + "/" + name + "Kamera", "loader": "LoaderUlaz"}]
    children = [
        camera(name + "Kamera", 5, "#00000000", mask=1 << L, clear="Depth", layer=L),
        obj(name + "Zatamnjenje", pos=(0, 0, z + 0.3), layer=L,
            comps=[sprite("Rectangle", (SCREEN_W, SCREEN_H), "#2B1E16A0", 10), box(SCREEN_W, SCREEN_H)]),
        obj(name + "Kartica", pos=(0, 0.2, z + 0.2), layer=L,
            comps=[sprite("RoundedRectangle", (4.4, 4.6), "#FFFDF8", 11, radius=0.5)]),
        obj(name + "Ikona", pos=(0, 1.0, z), layer=L, children=icon),
        pill_button("OkDugme", (0.9, -1.05), (1.6, 0.8), "#69C36B", "✔", 44, 14, layer=L, z=z - 0.1),
        pill_button("xDugme", (-0.9, -1.05), (1.6, 0.8), "#CFC6D9", "✕", 40, 14, layer=L, z=z - 0.1),
    ]
    if with_sound:
        comps[0]["dugme"] = name + "/" + name + "Zvuk"
        comps.append({"type": "AudioSource", "playOnAwake": False})
        children.append(obj(name + "Zvuk", comps=[{"type": "AudioSource", "clip": "Sounds/click", "playOnAwake": False}]))
    return obj(name, active=False, layer=L, comps=comps, children=children)


def forced_update():
    L = PROMPT_LAYER
    return obj("ForcedUpdateScreen", active=False, layer=L,
               comps=[{"type": "ForcedUpdateScreen", "hudCamera": "ForcedUpdateScreen/ForcedUpdateKamera"}], children=[
        camera("ForcedUpdateKamera", 6, "#FFE7C7", mask=1 << L, layer=L),
        obj("ForcedUpdateKartica", pos=(0, 0.2, 0), layer=L,
            comps=[sprite("RoundedRectangle", (4.4, 4.6), "#FFFDF8", 11, radius=0.5)]),
        obj("ForcedUpdateKrug", pos=(0, 1.0, 0), layer=L, comps=[sprite("Ellipse", (1.7, 1.7), "#FFE3C2", 12)]),
        obj("ForcedUpdateZnak", pos=(0, 1.02, 0), layer=L, comps=[label("⟳", 110, "#E8732C", 13)]),
        pill_button("GoDugme", (0, -1.05), (2.2, 0.85), "#69C36B", "▶", 44, 14, layer=L, z=-0.1),
    ])


def scene():
    gear = obj("Podesavanja", pos=(0.62, -0.5, -0.05), layer=PROMPT_LAYER, children=[
        obj("PodesavanjaKrug", layer=PROMPT_LAYER, comps=[sprite("Ellipse", (0.62, 0.62), "#5A4A42", 16)]),
        obj("PodesavanjaZnak", pos=(0, 0.02, 0), layer=PROMPT_LAYER, comps=[label("⚙", 44, "#FFFFFF", 17)])])
    objects = [
        obj("ForcedUpdateController", comps=[{"type": "ForcedUpdateController", "communicationObject": "Komunikacija"}]),
        obj("Komunikacija", active=False, comps=[
            {"type": "Komunikacija", "loader": "LoaderUlaz", "xmlObjekat": "XmlObjekat",
             "mikrofonEkranAndroid": "MikrofonEkranAndroid", "mikrofonEkranAndroid2": "MikrofonEkranAndroid2"},
            {"type": "SaveLoadControll"}]),
        # The game-services facade, kept across every scene load like the bridge.
        obj("GooglePlay", comps=[{
            "type": "GPlaySkripta", "kom": "Komunikacija",
            "LeaderBoardIds": ["bamboo_lb_match3", "bamboo_lb_drawlines", "bamboo_lb_watchout",
                               "bamboo_lb_monkeys", "bamboo_lb_tapthecolor"],
            "AchIDs": ["bamboo_ach_%02d" % i for i in range(20)]}]),
        # Switched on by the bridge once the language is known; the interface texts hang here.
        obj("XmlObjekat", active=False),
    ]
    objects += intro()
    objects.append(age_screen())
    objects.append(prompt("MikrofonEkran", "MikrofonEkranPrvaScena", with_sound=True))
    objects.append(prompt("MikrofonEkranAndroid", "MikrofonEkranPrvaScenaAndroid"))
    objects.append(prompt("MikrofonEkranAndroid2", "MikrofonEkranPrvaScenaAndroid2", extra_icon=gear))
    objects.append(forced_update())
    objects.append(obj("LoaderUlaz", active=False, comps=[{"type": "LoaderUlaz"}]))
    objects.append(obj("LoaderZaTutorijal", active=False, comps=[{"type": "LoaderZaTutorijal"}], children=[
        obj("splash 1", pos=(0, 0, 50), comps=[{"type": "SpriteRenderer", "sprite": "", "sortingOrder": 30}])]))
    return {
        "comment": "The entry scene: start gate, maker-logo intro, age and gender screen, microphone prompts, "
                   "forced-update screen and the two loaders. Written by scripts/entry-scene.py.",
        "objects": objects,
    }


# --- animator controllers ---------------------------------------------------------------------

def press_controller():
    return {
        "comment": "The pressed look of a button: the tap pattern sets dugmePritisnuto. Written by scripts/entry-scene.py.",
        "parameters": [{"name": "dugmePritisnuto", "type": "bool"}],
        "clips": [
            {"name": "normalno", "length": 1, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1, 1, 1]]}]},
            {"name": "pritisnuto", "length": 1, "loop": True, "tracks": [{"path": "", "property": "scale", "keys": [[0, 0.9, 0.9, 1]]}]},
        ],
        "states": [{"name": "Normalno", "clip": "normalno"}, {"name": "Pritisnuto", "clip": "pritisnuto"}],
        "defaultState": "Normalno",
        "transitions": [
            {"from": "Normalno", "to": "Pritisnuto", "conditions": [{"parameter": "dugmePritisnuto", "mode": "if"}]},
            {"from": "Pritisnuto", "to": "Normalno", "conditions": [{"parameter": "dugmePritisnuto", "mode": "ifNot"}]},
        ],
    }


def row_controller():
    # Bands of distance from the middle of the list; a row is largest and orange in the middle and
    # fades out towards the edges of the window.
    edges = [0, 0.12, 0.3, 0.5, 0.7, 0.9, 1.1, 1.3, 1.62]
    alpha = [1, 0.95, 0.8, 0.62, 0.45, 0.3, 0.18, 0.1, 0]
    scale = [1.3, 1.15, 1.02, 0.94, 0.88, 0.83, 0.79, 0.76, 0.75]
    clips, states, transitions = [], [], []
    for b in range(len(alpha)):
        colour = (0.91, 0.45, 0.17) if b == 0 else (0.35, 0.29, 0.26)
        clips.append({"name": "pojas%d" % b, "length": 1, "loop": True, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, scale[b], scale[b], 1]]},
            {"path": "Broj", "property": "color.r", "component": "Text", "keys": [[0, colour[0]]]},
            {"path": "Broj", "property": "color.g", "component": "Text", "keys": [[0, colour[1]]]},
            {"path": "Broj", "property": "color.b", "component": "Text", "keys": [[0, colour[2]]]},
            {"path": "Broj", "property": "color.a", "component": "Text", "keys": [[0, alpha[b]]]},
        ]})
        lo = edges[b]
        hi = edges[b + 1] if b + 1 < len(edges) else 1000
        for side, sign in (("Gore", 1), ("Dole", -1)):
            if b == 0 and side == "Dole":
                continue
            name = "Pojas%d%s" % (b, "" if b == 0 else side)
            states.append({"name": name, "clip": "pojas%d" % b})
            if b == 0:
                a, z = LIST_Y - hi, LIST_Y + hi
            elif sign > 0:
                a, z = LIST_Y + lo, LIST_Y + hi
            else:
                a, z = LIST_Y - hi, LIST_Y - lo
            transitions.append({"to": name, "conditions": [
                {"parameter": "Blend", "mode": "greater", "value": round(a, 4)},
                {"parameter": "Blend", "mode": "less", "value": round(z, 4)}]})
    return {
        "comment": "The look of a row of the age list by its height (Blend). Written by scripts/entry-scene.py.",
        "parameters": [{"name": "Blend", "type": "float", "default": -100}],
        "clips": clips,
        "states": states,
        "defaultState": "Pojas8Dole",
        "transitions": transitions,
    }


def write(path, doc):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("scenes/00.json", scene())
    write("Animations/Dugme.json", press_controller())
    write("Animations/RedGodine.json", row_controller())

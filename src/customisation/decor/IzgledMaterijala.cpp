#include "customisation/decor/IzgledMaterijala.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "customisation/catalogue/MaterialProps.h"
#include "customisation/decor/IzgledPovrsine.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Log.h"
#include "engine/render/Renderer.h"
#include "engine/services/DataFiles.h"

namespace bamboo {
namespace {

struct Oblik {
  ShapeKind shape;
  Vec2 pos, size;
  Color color;
};

Color Boja(const nlohmann::json& j, const char* ime, Color podrazumevana) {
  Color c = podrazumevana;
  if (auto it = j.find(ime); it != j.end() && !detail::ParseColor(*it, c)) return podrazumevana;
  return c;
}

Color Mesaj(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool UElipsi(Vec2 p, Vec2 size, float r) {
  float x = p.x / (size.x / 2), y = p.y / (size.y / 2);
  return x * x + y * y <= (1 - r) * (1 - r);
}

// The shapes of a look on a surface of `size` centred on 0; the surface's own shape (ellipse or
// not) decides how the pattern is fitted.
std::vector<Oblik> Oblici(const nlohmann::json& j, bool elipsa, Vec2 size, int tx, int ty) {
  std::vector<Oblik> o;
  Color osnova = Boja(j, "boja", Color{});
  Color uzorak = Boja(j, "bojaUzorka", Color{1, 1, 1, 0.5f});
  tx = std::clamp(tx, 1, 24);
  ty = std::clamp(ty, 1, 24);
  if (j.contains("boja2")) {
    // A soft fade in eight steps: top to bottom on a wall, outside in on a round carpet.
    Color kraj = Boja(j, "boja2", osnova);
    for (int i = 1; i < 8; ++i) {
      float t = i / 7.0f;
      if (elipsa) {
        float s = 1 - 0.11f * i;
        o.push_back({ShapeKind::Ellipse, {0, 0}, {size.x * s, size.y * s}, Mesaj(osnova, kraj, t)});
      } else {
        float h = size.y / 8;
        o.push_back({ShapeKind::Rectangle, {0, size.y / 2 - h * (i + 0.5f)}, {size.x, h + 0.02f}, Mesaj(osnova, kraj, t)});
      }
    }
  }
  std::string vrsta = j.value("uzorak", std::string());
  if (vrsta == "pruge") {
    float w = size.x / tx;
    for (int i = 0; i < tx; ++i)
      o.push_back({ShapeKind::Rectangle, {-size.x / 2 + w * (i + 0.5f), 0}, {w * 0.4f, elipsa ? size.y * 0.6f : size.y}, uzorak});
  } else if (vrsta == "tacke" || vrsta == "kocke") {
    float w = size.x / tx, h = size.y / ty;
    for (int y = 0; y < ty; ++y)
      for (int x = 0; x < tx; ++x) {
        Vec2 p{-size.x / 2 + w * (x + 0.5f), -size.y / 2 + h * (y + 0.5f)};
        if (elipsa && !UElipsi(p, size, 0.15f)) continue;
        if (vrsta == "kocke") {
          if ((x + y) % 2 == 0) o.push_back({ShapeKind::Rectangle, p, {w, h}, uzorak});
        } else {
          float d = std::min(w, h) * 0.38f;
          // Every other row shifts by half a cell, as printed wallpaper does.
          if (y % 2 == 1) p.x += w / 2;
          if (p.x < size.x / 2) o.push_back({ShapeKind::Ellipse, p, {d, d}, uzorak});
        }
      }
  } else if (vrsta == "daske") {
    float h = size.y / ty, w = size.x / tx;
    for (int y = 0; y < ty; ++y) {
      float py = -size.y / 2 + h * (y + 1);
      if (y + 1 < ty) o.push_back({ShapeKind::Rectangle, {0, py}, {size.x, 0.05f}, uzorak});
      for (int x = 1; x < tx + 1; ++x) {
        float px = -size.x / 2 + w * x - (y % 2) * w / 2;
        if (px > -size.x / 2 && px < size.x / 2) o.push_back({ShapeKind::Rectangle, {px, py - h / 2}, {0.05f, h}, uzorak});
      }
    }
  } else if (vrsta == "plocice") {
    // Tiles: x by y of them, every other one in the second colour when there is one, with grout
    // lines between them.
    float w = size.x / tx, h = size.y / ty;
    if (j.contains("bojaDruge")) {
      Color druga = Boja(j, "bojaDruge", osnova);
      for (int y = 0; y < ty; ++y)
        for (int x = 0; x < tx; ++x)
          if ((x + y) % 2 == 1)
            o.push_back({ShapeKind::Rectangle, {-size.x / 2 + w * (x + 0.5f), -size.y / 2 + h * (y + 0.5f)}, {w, h}, druga});
    }
    for (int x = 1; x < tx; ++x) o.push_back({ShapeKind::Rectangle, {-size.x / 2 + w * x, 0}, {0.05f, size.y}, uzorak});
    for (int y = 1; y < ty; ++y) o.push_back({ShapeKind::Rectangle, {0, -size.y / 2 + h * y}, {size.x, 0.05f}, uzorak});
  } else if (vrsta == "prstenovi") {
    for (int i = 1; i <= tx; ++i) {
      float s = 1 - static_cast<float>(i) / (tx + 1);
      o.push_back({elipsa ? ShapeKind::Ellipse : ShapeKind::RoundedRectangle, {0, 0}, {size.x * s, size.y * s},
                   i % 2 ? uzorak : osnova});
    }
  }
  return o;
}

GameObject* Drzac(Engine& engine, GameObject& povrsina) {
  std::string ime = povrsina.name() + IzgledMaterijala::kUzorak;
  for (GameObject* c : povrsina.children())
    if (c->name() == ime) return c;
  GameObject* d = engine.CreateObject(ime, &povrsina);
  d->setLayer(povrsina.layer());
  // A hair nearer the camera than the surface, so the pattern draws over it.
  d->transform().setLocalPosition({0, 0, -0.001f});
  return d;
}

}  // namespace

bool IzgledMaterijala::Primeni(Engine& engine, GameObject& povrsina, const std::string& putanja, const MaterialProps& tiling,
                               Color izvorna) {
  auto* sr = povrsina.GetComponent<SpriteRenderer>();
  if (!sr) return false;
  GameObject* drzac = Drzac(engine, povrsina);
  Vec2 velicina = sr->DrawnSize(nullptr);
  // Rounded corners keep the pattern off their curve.
  if (sr->shape == ShapeKind::RoundedRectangle) velicina.x -= sr->cornerRadius * 1.2f;
  // A look file whose values are of the wrong kind (a pattern that is not a name) is refused as a
  // whole and the surface keeps its own colour.
  Color boja = izvorna;
  std::vector<Oblik> oblici;
  const bool ima = DataFiles::Of(engine).Read(putanja + ".json", [&](const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("a look is an object");
    boja = Boja(j, "boja", izvorna);
    oblici = Oblici(j, sr->shape == ShapeKind::Ellipse, velicina, tiling.xTiling, tiling.yTiling);
  });
  if (!ima) oblici.clear();
  auto* stanje = drzac->GetComponent<IzgledPovrsine>();
  if (!stanje) stanje = drzac->AddComponent<IzgledPovrsine>();
  stanje->izgled = ima ? putanja : std::string();
  stanje->tiling = {static_cast<float>(tiling.xTiling), static_cast<float>(tiling.yTiling)};
  sr->color = ima ? boja : izvorna;
  size_t i = 0;
  for (; i < oblici.size(); ++i) {
    GameObject* c = i < drzac->children().size() ? drzac->children()[i] : nullptr;
    if (!c) {
      c = engine.CreateObject(Log::Cat(drzac->name(), i), drzac);
      c->setLayer(povrsina.layer());
      c->AddComponent<SpriteRenderer>();
    }
    auto* r = c->GetComponent<SpriteRenderer>();
    r->shape = oblici[i].shape;
    r->size = oblici[i].size;
    r->color = oblici[i].color;
    r->cornerRadius = std::min(oblici[i].size.x, oblici[i].size.y) / 4;
    r->sortingOrder = sr->sortingOrder;
    r->sortingLayerName = sr->sortingLayerName;
    c->transform().setLocalPosition({oblici[i].pos.x, oblici[i].pos.y, -0.0001f * static_cast<float>(i + 1)});
    c->SetActive(true);
  }
  for (; i < drzac->children().size(); ++i) drzac->children()[i]->SetActive(false);
  if (!ima) Log::Warning(Log::Cat("IzgledMaterijala: no look ", putanja));
  return ima;
}

}  // namespace bamboo

// The components that others reach through a shared pointer (the sound table, the bridge, the save
// controller ...) clear it when they are freed with their engine, which calls no OnDestroy: the next
// engine of the same process (a test after a test) never meets a freed one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bridge/Emojis.h"
#include "bridge/Komunikacija.h"
#include "bridge/holidays/HolidayNotificationsManager.h"
#include "core/sound/KontrolaZvuka.h"
#include "core/state/SaveLoadControll.h"
#include "economy/promo/PromoKodoviBaza.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Log.h"
#include "ui/settings/Drawer.h"

namespace bamboo {
namespace {

struct Deljen {
  const char* ime;
  std::function<Component*(GameObject&)> dodaj;
  std::function<const void*()> pokazivac;
};

TEST(SharedInstances, ClearedWhenTheirEngineGoes) {
  const Deljen svi[] = {
      {"KontrolaZvuka", [](GameObject& o) { return o.AddComponent<KontrolaZvuka>(); },
       [] { return static_cast<const void*>(KontrolaZvuka::kontrolaZvuka); }},
      {"Komunikacija", [](GameObject& o) { return o.AddComponent<Komunikacija>(); },
       [] { return static_cast<const void*>(Komunikacija::instance); }},
      {"Emojis", [](GameObject& o) { return o.AddComponent<Emojis>(); },
       [] { return static_cast<const void*>(Emojis::emojisInstance); }},
      {"HolidayNotificationsManager", [](GameObject& o) { return o.AddComponent<HolidayNotificationsManager>(); },
       [] { return static_cast<const void*>(HolidayNotificationsManager::instance); }},
      {"SaveLoadControll", [](GameObject& o) { return o.AddComponent<SaveLoadControll>(); },
       [] { return static_cast<const void*>(SaveLoadControll::control); }},
      {"Drawer", [](GameObject& o) { return o.AddComponent<Drawer>(); },
       [] { return static_cast<const void*>(Drawer::drawerInstance); }},
      {"PromoKodoviBaza", [](GameObject& o) { return o.AddComponent<PromoKodoviBaza>(); },
       [] { return static_cast<const void*>(PromoKodoviBaza::instanca); }},
  };
  LogCapture quiet;
  for (const Deljen& d : svi) {
    SCOPED_TRACE(d.ime);
    {
      Engine engine;
      Component* c = d.dodaj(*engine.CreateObject(d.ime));
      engine.Step(1.0 / 60);
      ASSERT_EQ(d.pokazivac(), c);
    }
    EXPECT_EQ(d.pokazivac(), nullptr);
  }
}

}  // namespace
}  // namespace bamboo

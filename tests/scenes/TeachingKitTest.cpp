// The teaching kit the puzzles share, on a small screen of its own: the guided start (shown on
// the first visit only, answered by doing or by 继续, skipped with 跳过, never in the way of a
// tap), the rules panel and the back key, and the finish card's two buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/JsonSerialization.h"
#include "core/Records.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/FinishCard.h"
#include "scenes/Guide.h"
#include "scenes/RulesPanel.h"
#include "scenes/Services.h"
#include "scenes/UiKit.h"
#include "scenes/WorldScreen.h"
#include "tests/support/Harness.h"

namespace {

// What the little screen counted: taps on its two controls, and how its guide ended.
struct Counts {
  int underCard = 0;
  int circled = 0;
  // Raised by the finish card's onAgain and onLibrary callbacks, not by the guide.
  int again = 0;
  int library = 0;
};
// Global so that the capture-free button callbacks can reach it. BuildKitScreen clears it, so the
// figures add up within one load of the screen and start from zero at the next.
Counts counts;

// Builds the scene from the shared kit's own functions. The order matters in one place: the guide
// needs the circled button as a target, and that button then gets a second listener that needs the
// guide.
void BuildKitScreen(Scene& scene) {
  counts = Counts{};
  EnsureServices(scene);
  GameObject& canvas = kit::OpenWorldScreen(scene, Float2(0.0f)).canvas;
  kit::BackButton(scene, canvas, "Library");
  // One control under the place of the guide's card, one that the first step circles.
  UI::Button& under = kit::Button(scene, canvas, "UnderCard", "A", 0, Float2(0.5f), Float2(0, 0),
                                  Float2(300, 120), kit::FaceStyle(Rgba(1.0f)));
  under.onClick.AddListener([] { ++counts.underCard; });
  UI::Button& circled = kit::Button(scene, canvas, "Circled", "B", 0, Float2(0.5f), Float2(0, -600),
                                    Float2(300, 120), kit::FaceStyle(Rgba(1.0f)));
  circled.onClick.AddListener([] { ++counts.circled; });

  // One step of each kind: the first waits for a named deed and circles a control, the second
  // rings a point in the world, and the third is text alone. The last two go on by 继续.
  std::vector<GuideStep> steps(3);
  steps[0].text = "按 B";
  steps[0].target = &circled.gameObject();
  steps[0].action = "pressB";
  steps[0].cardHeight = 0.5f;
  steps[1].text = "看这里";
  steps[1].pointsAtWorld = true;
  steps[1].worldPoint = Float3(2.0f, 3.0f, 0.0f);
  steps[2].text = "完";
  Guide& guide = kit::MakeGuide(scene, canvas, steps, "kit");
  // The string must equal steps[0].action, or the first step would never be answered. The listener
  // that counts the tap stays on the button beside this one.
  circled.onClick.AddListener([&guide] { guide.Did("pressB"); });
  // "kit" is the key that ends up in the settings file's guidesSeen list, which SavedGuides reads
  // back.
  kit::BeginGuideOnFirstVisit(guide, "kit");

  kit::MakeRulesPanel(scene, canvas, Float2(1.0f, 1.0f), Float2(-120, -120), "规则",
                      {"第一段", "第二段"}, [&scene](GameObject& picture) {
                        // Three pictures that the panel's FrameLoop shows one at a time; their
                        // names let a test see which one is up.
                        for (int k = 0; k < 3; ++k)
                          kit::Fill(scene, picture, "Frame" + std::to_string(k));
                      });
  FinishCard& card = kit::MakeFinishCard(scene, canvas, "次数");
  card.onAgain = [] { ++counts.again; };
  card.onLibrary = [] { ++counts.library; };
}

// Finds active objects only, so null means either absent or hidden. Reaching a hidden object, such
// as the finish card before Show, takes Find's second argument.
GameObject* Shown(const char* name) {
  return SceneManager::Get().Find(name);
}

Guide& RunningGuide(Harness& h) {
  return *h.Get("Guide").GetComponent<Guide>();
}

// The builder is registered before the first load by name; a test that loads "KitScreen" again
// relies on this registration.
void OpenKitScreen(Harness& h) {
  SceneManager::Get().Register("KitScreen", BuildKitScreen);
  h.Load("KitScreen");
}

// Reads the file on disk and not the record in memory, so it proves what was really stored. A
// missing file and a file without the field both give an empty list.
std::vector<std::string> SavedGuides(Harness& h) {
  if (!h.DataFileExists("DrawQualityData0.json")) return {};
  const OrderedJson saved = OrderedJson::parse(h.ReadDataFile("DrawQualityData0.json"));
  if (!saved.contains("guidesSeen")) return {};
  return saved.at("guidesSeen").get<std::vector<std::string>>();
}

}  // namespace

TEST(TeachingKit, TheGuideShowsOnTheFirstVisitOnlyAndSkippingCountsAsSeen) {
  Harness h;
  OpenKitScreen(h);
  ASSERT_NE(Shown("Guide"), nullptr) << "a player who never saw the guide gets it";
  EXPECT_TRUE(SavedGuides(h).empty()) << "nothing is stored until it ends";
  h.Tap("GuideSkip");
  EXPECT_EQ(Shown("Guide"), nullptr);
  EXPECT_EQ(SavedGuides(h), std::vector<std::string>{"kit"});

  // The next visit, and one after the record is read back from its file, start without it.
  h.Load("KitScreen");
  EXPECT_EQ(Shown("Guide"), nullptr);
  // Wiping the record in memory first means the last load can know of the visit only from the
  // file.
  SettingsRecord::BuiltIn().ResetToBuiltIn();
  JsonSerialization::Deserialize(SettingsRecord::BuiltIn());
  h.Load("KitScreen");
  EXPECT_EQ(Shown("Guide"), nullptr);
}

TEST(TeachingKit, AnOlderSettingsFileReadsAsNotSeenAndKeepsItsOtherFields) {
  struct Case {
    const char* file;
    bool seen;
  };
  // The list is absent, holds only another guide, or holds this one; only the last keeps the guide
  // away.
  const Case cases[] = {
      {R"({"Quality": 2, "lovename": "小林"})", false},
      {R"({"Quality": 1, "lovename": "阿青", "guidesSeen": ["fillin"]})", false},
      {R"({"Quality": 0, "lovename": "", "guidesSeen": ["fillin", "kit"]})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Harness h;
    h.WriteDataFile("DrawQualityData0.json", c.file);
    // The file has to be in the record before the screen is built, because the builder decides
    // there whether the guide starts.
    JsonSerialization::Deserialize(SettingsRecord::BuiltIn());
    const OrderedJson before = OrderedJson::parse(c.file);
    OpenKitScreen(h);
    EXPECT_EQ(Shown("Guide") != nullptr, !c.seen);
    // With the guide already seen there is nothing to skip, and so no newly saved file to compare.
    if (c.seen) continue;
    h.Tap("GuideSkip");
    const OrderedJson after = OrderedJson::parse(h.ReadDataFile("DrawQualityData0.json"));
    EXPECT_EQ(after.at("Quality"), before.at("Quality"));
    EXPECT_EQ(after.at("lovename"), before.at("lovename"));
    std::vector<std::string> guides;
    if (before.contains("guidesSeen"))
      guides = before.at("guidesSeen").get<std::vector<std::string>>();
    // The new key goes after those already there: ["fillin"] becomes ["fillin", "kit"], and an
    // absent list becomes ["kit"].
    guides.push_back("kit");
    EXPECT_EQ(after.at("guidesSeen").get<std::vector<std::string>>(), guides);
  }
}

TEST(TeachingKit, StepsGoOnByDoingOrByContinueAndTheEndMarksTheGuideSeen) {
  Harness h;
  OpenKitScreen(h);
  Guide& guide = RunningGuide(h);
  EXPECT_EQ(guide.step(), 0);
  EXPECT_EQ(Shown("GuideNext"), nullptr) << "a step that waits for a deed";
  // Neither a deed of another name nor a direct call to Next moves a step that has an action.
  guide.Did("somethingElse");
  guide.Next();
  EXPECT_EQ(guide.step(), 0) << "only its own deed answers it";
  EXPECT_EQ(h.Get("GuideText").GetComponent<UI::Text>()->text, "按 B");

  h.Tap("Circled");
  EXPECT_EQ(counts.circled, 1);
  EXPECT_EQ(guide.step(), 1);
  // step() counts from 0 and the label from 1, so step 1 of three reads "2 / 3".
  EXPECT_EQ(h.Get("GuideCount").GetComponent<UI::Text>()->text, "2 / 3");
  h.Tap("GuideNext");
  EXPECT_EQ(guide.step(), 2);
  // Reaching the last step is not enough; the key is stored only once that step is answered too.
  EXPECT_TRUE(SavedGuides(h).empty());
  h.Tap("GuideNext");
  EXPECT_EQ(Shown("Guide"), nullptr);
  EXPECT_EQ(SavedGuides(h), std::vector<std::string>{"kit"});
}

TEST(TeachingKit, TheGuidePointsAtItsTargetAndTapsStillReachTheControls) {
  for (Int2 screen : {Int2(1080, 1920), Int2(1080, 2520), Int2(1080, 1440), Int2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Harness h(1234, screen);
    OpenKitScreen(h);
    // The ring stands around the circled control, the arrow above it.
    const UI::Rect target = h.Get("Circled").GetComponent<UI::RectTransform>()->ScreenRect();
    const UI::Rect ring = h.Get("GuideRing").GetComponent<UI::RectTransform>()->ScreenRect();
    EXPECT_LT(ring.x, target.x);
    EXPECT_GT(ring.x + ring.width, target.x + target.width);
    EXPECT_LT(ring.y, target.y);
    EXPECT_GT(ring.y + ring.height, target.y + target.height);
    EXPECT_NEAR(ring.x + ring.width * 0.5f, target.x + target.width * 0.5f, 1.0f);
    EXPECT_NEAR(ring.y + ring.height * 0.5f, target.y + target.height * 0.5f, 1.0f);
    const UI::Rect arrow = h.Get("GuideArrow").GetComponent<UI::RectTransform>()->ScreenRect();
    // Screen y grows upwards, so this compares the arrow's lower edge with the target's upper
    // edge.
    EXPECT_GT(arrow.y, target.y + target.height);

    // The card lies over the first control: a tap there still presses it, as does one in the
    // ring, and neither is taken as 继续.
    const UI::Rect card = h.Get("GuideCard").GetComponent<UI::RectTransform>()->ScreenRect();
    const Float2 under = h.CentreOf("UnderCard");
    // Unless the card really covers the control, the tap below would prove nothing about presses
    // passing through it.
    ASSERT_TRUE(card.Contains(under));
    h.TapScreen(under);
    EXPECT_EQ(counts.underCard, 1);
    EXPECT_EQ(RunningGuide(h).step(), 0);

    // A step pointing at a world point rings that point where the camera shows it.
    h.Tap("Circled");
    ASSERT_EQ(RunningGuide(h).step(), 1);
    // Gives the ring a frame to move to the new step's point before it is measured.
    h.Frame();
    const UI::Rect world = h.Get("GuideRing").GetComponent<UI::RectTransform>()->ScreenRect();
    const Float2 point = h.WorldToScreen({2.0f, 3.0f});
    EXPECT_NEAR(world.x + world.width * 0.5f, point.x, 1.0f);
    EXPECT_NEAR(world.y + world.height * 0.5f, point.y, 1.0f);
    // The stronger form of the earlier check: step 0 ignores Next anyway, while this step would go
    // on if the tap counted as 继续. The count reaches 2 because the screen was not loaded again.
    h.TapScreen(under);
    EXPECT_EQ(counts.underCard, 2);
    EXPECT_EQ(RunningGuide(h).step(), 1);
  }
}

TEST(TeachingKit, TheBackKeyClosesTheRulesPanelBeforeTheScreen) {
  Harness h;
  OpenKitScreen(h);
  h.Tap("GuideSkip");
  h.Tap("RulesButton");
  ASSERT_NE(Shown("RulesPanel"), nullptr);
  FrameLoop& loop = *h.Get("Frames").GetComponent<FrameLoop>();
  EXPECT_EQ(loop.frame(), 0);
  // One and a half periods is past the first change and short of the second, so frame 1 must be
  // showing.
  h.Step(loop.seconds * 1.5f);
  EXPECT_EQ(loop.frame(), 1) << "the move plays";
  EXPECT_EQ(Shown("Frame0"), nullptr);
  EXPECT_NE(Shown("Frame1"), nullptr);

  h.Key(KeyCode::Escape);
  // Long enough for a change of scene to finish, had the key wrongly started one.
  h.Step(1.0f);
  EXPECT_EQ(Shown("RulesPanel"), nullptr);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "KitScreen");
  h.Tap("RulesButton");
  h.Tap("RulesClose");
  EXPECT_EQ(Shown("RulesPanel"), nullptr);
  // With the panel closed by its own button, the same key now leaves for "Library", the scene
  // given to BackButton in the builder.
  h.Key(KeyCode::Escape);
  h.Step(1.0f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Library");
}

TEST(TeachingKit, TheFinishCardShowsTheFiguresAndAnswersItsButtons) {
  Harness h;
  OpenKitScreen(h);
  h.Tap("GuideSkip");
  EXPECT_EQ(Shown("FinishCard"), nullptr);
  // The card exists from the start but is hidden, hence the search that includes inactive objects.
  FinishCard& card = *SceneManager::Get().Find("FinishCard", true)->GetComponent<FinishCard>();
  card.Show("小猫", "12", "9", false);
  h.Frame();
  EXPECT_EQ(h.Get("FinishName").GetComponent<UI::Text>()->text, "小猫");
  EXPECT_EQ(h.Get("RunFigure").GetComponent<UI::Text>()->text, "12");
  EXPECT_EQ(h.Get("BestFigure").GetComponent<UI::Text>()->text, "9");
  EXPECT_EQ(Shown("NewBest"), nullptr);
  h.Tap("AgainButton");
  // Both buttons can be pressed on one card because the callbacks here only count and do not leave
  // the screen.
  h.Tap("LibraryButton");
  EXPECT_EQ(counts.again, 1);
  EXPECT_EQ(counts.library, 1);
  // The badge follows the last argument; the same card is filled again without being closed first.
  card.Show("小猫", "8", "8", true);
  EXPECT_NE(Shown("NewBest"), nullptr);
}

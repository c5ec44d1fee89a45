// The order of life of behaviours: how scenes wake, how objects come and go.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// Shared by every Recorder, so one list shows the order of hooks across objects and not only
// within each. It outlives a single test, which is why the fixture empties it.
std::vector<std::string> journal;

// Writes every hook it receives into the journal as "<name>.<hook>".
class Recorder : public Behaviour {
 public:
  // The label is given apart from the object's name, so the journal reads the same whatever the
  // object is called.
  explicit Recorder(std::string label) : label_(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal.push_back(label_ + "." + hook); }
  std::string label_;
};

class LifecycleTest : public testing::EngineTest {
 protected:
  // The engine is set up first and the journal cleared after it, so each test starts without
  // entries left by an earlier one.
  void SetUp() override {
    EngineTest::SetUp();
    journal.clear();
  }
  // Hands over the entries and leaves the journal empty, so each expectation covers only what
  // happened since the last call.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, SceneWakesEverythingBeforeAnythingStarts) {
  SceneManager::Register("Two", [](Scene&) {
    GameObject::Create("a").AddComponent<Recorder>("a");
    GameObject::Create("b").AddComponent<Recorder>("b");
  });
  SceneManager::LoadScene("Two");
  // Both objects are awake and enabled by the time LoadScene returns, one after the other in the
  // order they were made. Start is held back for the next frame.
  EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

  Step();
  // Each phase goes through all objects before the next phase begins, so b has started before a
  // updates.
  EXPECT_EQ(TakeJournal(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  Step();
  EXPECT_EQ(TakeJournal(), (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationWakesOnceAndEnablesEveryTime) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", parent.transform());
  parent.SetActive(false);
  // The child's own flag is still on; it is inactive only through its parent, and that is enough
  // to hold Awake back.
  child.AddComponent<Recorder>("c");
  EXPECT_TRUE(TakeJournal().empty()) << "no Awake on an inactive object";

  parent.SetActive(true);
  EXPECT_EQ(TakeJournal(), (Journal{"c.Awake", "c.OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  // Awake ran the first time only, while the enable and disable hooks follow every change.
  EXPECT_EQ(TakeJournal(), (Journal{"c.OnDisable", "c.OnEnable"}));

  child.SetActive(false);
  parent.SetActive(false);  // already off through the child: no second OnDisable
  parent.SetActive(true);
  // The one entry comes from switching the child off. Its own flag stays off while the parent goes
  // off and on, so nothing more reaches the component.
  EXPECT_EQ(TakeJournal(), (Journal{"c.OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledBehaviourNeitherStartsNorUpdatesUntilEnabled) {
  GameObject& object = GameObject::Create("o");
  Recorder& recorder = object.AddComponent<Recorder>("r");
  recorder.enabled(false);
  Step();
  // Adding a component to an active object wakes and enables it at once, before it can be
  // disabled. Start does not come in the frame that follows.
  EXPECT_EQ(TakeJournal(), (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));

  recorder.enabled(true);
  Step();
  // The Start still owed runs now, ahead of the first Update and in the same frame.
  EXPECT_EQ(TakeJournal(), (Journal{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", parent.transform());
  parent.AddComponent<Recorder>("p");
  child.AddComponent<Recorder>("c");
  // A Ref turns false once its object is destroyed, so it can still be asked afterwards, when the
  // plain references to parent and child no longer may be used.
  const Ref<GameObject> parentRef(parent);
  const Ref<Recorder> childRecorder(child.GetComponent<Recorder>());
  Step();
  TakeJournal();

  Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there for the rest of the frame";
  // An object waiting to be destroyed can still be found by type until the frame ends.
  EXPECT_EQ(FindObjectOfType<Recorder>(), parent.GetComponent<Recorder>());
  Step();
  // The doomed objects get their last updates first. Then the whole tree is disabled before any
  // part of it gets OnDestroy, parent ahead of child each time.
  EXPECT_EQ(TakeJournal(), (Journal{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                                    "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_TRUE(SceneManager::GetActiveScene().roots().empty());
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  GameObject& object = GameObject::Create("o");
  Recorder& recorder = object.AddComponent<Recorder>("r");
  const Ref<Recorder> ref(recorder);
  Step();
  TakeJournal();
  // The component alone is marked; it still updates once more in the coming frame, and its object
  // stays usable after it is gone.
  Destroy(recorder);
  Step();
  EXPECT_EQ(TakeJournal(), (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
}

// Throws in every frame, to show that a failing hook is neither fatal nor switched off.
class Faulty : public Behaviour {
 protected:
  void Update() override { throw std::runtime_error("broken"); }
};

// The faulty object is made first, so its Update comes before the other's. Two logged failures and
// two updates of "fine" over two frames show that the error ends only the one hook, and that the
// hook is called again in the next frame.
TEST_F(LifecycleTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("faulty").AddComponent<Faulty>();
  GameObject::Create("fine").AddComponent<Recorder>("fine");
  Step(2);
  EXPECT_EQ(log.Count("Update on 'faulty' failed: broken"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "fine.Update"), 2);
}

// Empty types: the search tests need only their kinship, as a search for Base must find a Derived
// as well.
class Base : public Behaviour {};
class Derived : public Base {};

TEST_F(LifecycleTest, FindingComponentsFollowsTheHierarchy) {
  GameObject& root = GameObject::Create("root");
  GameObject& first = GameObject::Create("first", root.transform());
  GameObject& deep = GameObject::Create("deep", first.transform());
  GameObject& second = GameObject::Create("second", root.transform());
  Base& a = second.AddComponent<Base>();  // made first, but later in the hierarchy
  Derived& b = deep.AddComponent<Derived>();
  Base& c = root.AddComponent<Base>();

  // The search goes down each branch before moving to the next: root, then deep under first, then
  // second. The order in which the components were added plays no part.
  EXPECT_EQ(root.GetComponentsInChildren<Base>(), (std::vector<Base*>{&c, &b, &a}));
  // The search upwards begins at the object itself, so deep finds its own component, while first
  // has none and goes on to the root's.
  EXPECT_EQ(deep.GetComponentInParent<Base>(), &b);
  EXPECT_EQ(first.GetComponentInParent<Base>(), &c);
  EXPECT_EQ(FindObjectOfType<Derived>(), &b);

  // This also makes deep inactive, and with it drops its component from the default search.
  // Passing true brings inactive objects back in.
  first.SetActive(false);
  EXPECT_EQ(root.GetComponentsInChildren<Base>(), (std::vector<Base*>{&c, &a}));
  EXPECT_EQ(root.GetComponentsInChildren<Base>(true).size(), 3u);
  EXPECT_EQ(FindObjectOfType<Derived>(), nullptr) << "inactive objects are not found";
  // A lookup by path goes through the transforms and still reaches objects that are switched off.
  EXPECT_EQ(root.transform().Find("first/deep"), &deep.transform());
}

// A component whose field points at another part of its own template.
class Pointer : public Behaviour {
 public:
  // Points at an object it does not own; in a copy RemapReferences replaces it.
  Transform* target = nullptr;
  int value = 0;
  // Records whether the target was already set at the moment Awake ran, which a test could not
  // tell afterwards.
  bool awakeSawTarget = false;
  // A copied field still holds the template's pointer. Mapping it swaps that for the matching part
  // of the copy; without this the copy would act on the template's child.
  void RemapReferences(const ObjectRemap& remap) override { target = remap.Map(target); }

 protected:
  void Awake() override { awakeSawTarget = target != nullptr; }
};

TEST_F(LifecycleTest, InstantiateCopiesComponentsAndPointsThemIntoTheCopy) {
  GameObject& original = GameObject::Create("template");
  GameObject& part = GameObject::Create("part", original.transform());
  part.transform().localPosition({1, 2, 3});
  Pointer& pointer = original.AddComponent<Pointer>();
  pointer.target = &part.transform();
  pointer.value = 7;
  // The copy takes over this inactive state, so its Awake waits until the test activates it.
  original.SetActive(false);

  GameObject& copy = Instantiate(original);
  EXPECT_FALSE(copy.activeSelf());
  copy.SetActive(true);
  const Pointer* copied = copy.GetComponent<Pointer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->value, 7);
  EXPECT_TRUE(copied->awakeSawTarget) << "Awake runs once every part of the copy is in place";
  ASSERT_EQ(copy.transform().childCount(), 1u);
  // Not the template's own part, which the pointer held before the copy was made.
  EXPECT_EQ(copied->target, &copy.transform().GetChild(0));
  EXPECT_EQ(copied->target->localPosition(), Vector3(1, 2, 3));
  EXPECT_FALSE(pointer.awakeSawTarget) << "the inactive template never woke";
}

TEST_F(LifecycleTest, ScenesLoadAdditivelyAndInTheBackground) {
  SceneManager::Register("Start", [](Scene&) { GameObject::Create("launcher").AddComponent<Recorder>("start"); });
  SceneManager::Register("Game", [](Scene&) { GameObject::Create("manager").AddComponent<Recorder>("game"); });
  SceneManager::LoadScene("Start");
  auto load = SceneManager::LoadSceneAsync("Game", LoadSceneMode::Additive);
  // Holds the load just short of its end: progress stops at 0.9 however many frames pass, and the
  // scene cannot be found by name yet.
  load->allowSceneActivation = false;
  Step(3);
  EXPECT_FALSE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_EQ(SceneManager::GetSceneByName("Game"), nullptr);

  load->allowSceneActivation = true;
  Step();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2u);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Start") << "an additive load leaves the active scene";

  // New objects go into the active scene, so after this they land in "Game" instead of "Start".
  SceneManager::SetActiveScene(*load->scene());
  EXPECT_EQ(&GameObject::Create("new").scene(), load->scene());

  // An unknown scene gives null and a logged error, not an exception, so a caller has to check the
  // result.
  EXPECT_EQ(SceneManager::LoadScene("Missing"), nullptr);
  EXPECT_TRUE(log.Contains(log::Level::Error, "Scene 'Missing' cannot be loaded: no scene of that name is registered"));
}

TEST_F(LifecycleTest, SingleLoadReplacesEveryOtherSceneButTheKeptObjects) {
  SceneManager::Register("One", [](Scene&) { GameObject::Create("one"); });
  SceneManager::Register("Two", [](Scene&) { GameObject::Create("two"); });
  SceneManager::LoadScene("One");
  // Made in scene "One", so it would go down with that scene if it were not marked to be kept.
  GameObject& kept = GameObject::Create("kept");
  SceneManager::DontDestroyOnLoad(kept);
  const Ref<GameObject> keptRef(kept);

  SceneManager::LoadScene("Two");
  // The checks follow a whole frame, so that destruction put off to the frame's end would have
  // reached the kept object as well.
  Step();
  EXPECT_TRUE(keptRef);
  EXPECT_EQ(SceneManager::GetSceneByName("One"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Two");
}

}  // namespace
}  // namespace engine

/*
 * Checks the object tree: sibling order, reparenting, lookup by path, component searches and the
 * building of whole subtrees. The tests make small trees and compare pointers, so a query has to
 * return the very object or component that was created, in the right order. No frame is stepped
 * here, so each result must hold as soon as the call returns. The last test uses the hook journal
 * to show when a freshly built tree wakes.
 */
#include <gtest/gtest.h>

#include "platform/scene/Object.h"
#include "platform/scene/SceneProbe.h"

namespace {

using Objects = std::vector<GameObject*>;

TEST(Hierarchy, ChildrenKeepOrderAndSiblingIndexMovesThem) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", root);
    EXPECT_EQ(root->children(), (Objects{a, b, c}));

    c->SetAsFirstSibling();
    EXPECT_EQ(root->children(), (Objects{c, a, b}));
    c->SetAsLastSibling();
    EXPECT_EQ(root->children(), (Objects{a, b, c}));
    // The index is the position the object ends up with: taking A out of {a, b, c} leaves {b, c},
    // and putting it in at 1 gives {b, a, c}.
    a->SetSiblingIndex(1);
    EXPECT_EQ(root->children(), (Objects{b, a, c}));
    a->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(root->children(), (Objects{b, c, a}));
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(root->GetChild(3), nullptr);

    // Roots have an order too (drawn as siblings).
    GameObject* other = GameObject::Create("Other");
    EXPECT_EQ(GameObject::Roots(), (Objects{root, other}));
    other->SetAsFirstSibling();
    EXPECT_EQ(GameObject::Roots(), (Objects{other, root}));
}

TEST(Hierarchy, SetParentAppendsLastAndRefusesCycles) {
    GameObject* p = GameObject::Create("P");
    GameObject* q = GameObject::Create("Q");
    GameObject* x = GameObject::Create("X", p);
    GameObject* y = GameObject::Create("Y", q);
    // X goes behind Y although it was created first: children are ordered by when they were
    // attached, not by age.
    EXPECT_TRUE(x->SetParent(q));
    EXPECT_EQ(q->children(), (Objects{y, x}));
    EXPECT_EQ(p->childCount(), 0);

    EXPECT_FALSE(q->SetParent(x));  // into its own subtree
    EXPECT_FALSE(q->SetParent(q));
    EXPECT_EQ(q->parent(), nullptr);

    // A null parent makes X a root, placed after the existing roots P and Q.
    EXPECT_TRUE(x->SetParent(nullptr));
    EXPECT_EQ(GameObject::Roots(), (Objects{p, q, x}));
}

TEST(Hierarchy, ReparentingUnderAnInactiveParentDisablesAndBack) {
    TakeJournal();
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* x = GameObject::Create("X");
    x->AddComponent<Probe>();
    // X's own flag stays true throughout; only the parent's state changes what is effective. Each
    // move therefore yields one hook, and Awake is not repeated on the way back.
    x->SetParent(off);
    x->SetParent(nullptr);
    EXPECT_EQ(TakeJournal(), (Lines{"X.Awake", "X.OnEnable", "X.OnDisable", "X.OnEnable"}));
}

TEST(Hierarchy, FindFollowsPathsIncludingInactiveObjects) {
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    GameObject* button = GameObject::Create("Button", panel);
    panel->SetActive(false);
    GameObject::Create("Panel", root);  // a later namesake loses to the first

    EXPECT_EQ(root->Find("Panel/Button"), button);
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(GameObject::FindPath("Root/Panel/Button"), button);
    EXPECT_EQ(GameObject::FindPath("/Root/Panel/Button"), button);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    // An empty path finds nothing; it does not mean the object itself.
    EXPECT_EQ(root->Find(""), nullptr);
    EXPECT_EQ(GameObject::FindPath("Panel"), nullptr);  // not a root
}

// Derived is-a Base and Other is unrelated to both, which lets the queries tell a match by
// inheritance from an exact one.
struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

TEST(Hierarchy, ComponentQueriesMatchIsAAndRespectActivity) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", root);
    auto* rootOther = root->AddComponent<Other>();
    auto* aBase = a->AddComponent<Base>();
    auto* bDerived = b->AddComponent<Derived>();
    auto* cDerived = c->AddComponent<Derived>();

    EXPECT_EQ(b->GetComponent<Base>(), bDerived);  // is-a
    EXPECT_EQ(b->GetComponent<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), aBase);  // depth first: A before B before C
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{aBase, bDerived, cDerived}));
    EXPECT_EQ(root->GetComponentsInChildren<Derived>(), (std::vector<Derived*>{bDerived, cDerived}));
    EXPECT_EQ(b->GetComponentInParent<Other>(), rootOther);
    EXPECT_EQ(bDerived->GetComponent<Derived>(), bDerived);

    // B goes inactive along with A, so the first two matches drop out and C's component, third in
    // depth-first order, becomes the first.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), cDerived);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), aBase);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true).size(), 3u);
    EXPECT_EQ(b->GetComponentInParent<Other>(), rootOther);  // inactive B itself skipped
    // A holds a Base too but is inactive like B, and the root has none, so the climb ends with
    // null.
    EXPECT_EQ(b->GetComponentInParent<Base>(), nullptr);
    EXPECT_EQ(b->GetComponentInParent<Base>(true), bDerived);

    // B is still inactive in the hierarchy, yet GetComponents returns both: it looks at the object
    // itself without regard to activity, in the order the components were added.
    auto* second = b->AddComponent<Base>();
    EXPECT_EQ(b->GetComponents<Base>(), (std::vector<Base*>{bDerived, second}));
}

// Hidden holds the oldest Base, so a search that ignored activity would return it first. The exact
// search passes over the older Derived on A, and including inactive objects brings the count to 3.
TEST(Hierarchy, FindObjectOfTypeIsAOverActiveObjectsAndExactByTypeid) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Base>();
    hidden->SetActive(false);
    GameObject* a = GameObject::Create("A");
    auto* derived = a->AddComponent<Derived>();
    GameObject* b = GameObject::Create("B");
    auto* base = b->AddComponent<Base>();

    EXPECT_EQ(FindObjectOfType<Base>(), derived);  // creation order, is-a, active only
    EXPECT_EQ(FindObjectOfExactType<Base>(), base);
    EXPECT_EQ(FindObjectOfExactType<Derived>(), derived);
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Base>(), (std::vector<Base*>{derived, base}));
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 3u);

    // The component must drop out of the searches at once, without waiting for a frame to end.
    Destroy(a);
    EXPECT_EQ(FindObjectOfType<Base>(), base);
}

// Reads in Awake a field that the builder sets after AddComponent.
class Wired : public Probe {
public:
    // With a plain AddComponent on an active object, Awake would run before the caller could set
    // the field and would note "none".
    void Awake() override { Note("Awake:" + (peer ? peer->name() : std::string("none"))); }
    GameObject* peer = nullptr;
};

GameObject* BuildPair(GameObject* parent) {
    GameObject* root = GameObject::Create("Pair", parent);
    auto* w = root->AddComponent<Wired>();
    GameObject* child = GameObject::Create("Peer", root);
    child->AddComponent<Probe>();
    // The peer can be set only now, since the child is created after the component. The builder
    // thus depends on Instantiate holding Awake back until it has returned.
    w->peer = child;
    return root;
}

TEST(Hierarchy, InstantiateRunsAwakeOnceTheTreeIsWired) {
    TakeJournal();
    GameObject* holder = GameObject::Create("Holder");
    // Hooks run object by object, parent first: Pair gets both Awake and OnEnable before Peer gets
    // its Awake.
    GameObject* copy = Instantiate(BuildPair, holder);
    EXPECT_EQ(TakeJournal(), (Lines{"Pair.Awake:Peer", "Pair.OnEnable", "Peer.Awake", "Peer.OnEnable"}));
    EXPECT_EQ(copy->parent(), holder);
    // An empty Template has nothing to build, so the result is null.
    EXPECT_EQ(Instantiate(Template{}), nullptr);

    // A builder that ignores the parent still ends up under it.
    GameObject* loose = Instantiate([](GameObject*) { return GameObject::Create("Loose"); }, holder);
    EXPECT_EQ(loose->parent(), holder);

    // Under an inactive parent nothing wakes until it is shown.
    holder->SetActive(false);
    TakeJournal();
    Instantiate(BuildPair, holder);
    EXPECT_TRUE(TakeJournal().empty());
}

}  // namespace

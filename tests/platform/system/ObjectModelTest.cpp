/*
 * Checks how an object answers for interfaces its class does not inherit. QORDictionary binds an
 * interface to an extension class, Query follows those bindings, and adapters forward the calls to
 * the extension. WheelSize serves ISized and IWeighed for a Wheel and so for a Gear. It writes its
 * creation, state changes and end to a shared journal, which the fixture clears before each test.
 * The painted classes test when ClassAnswers may refuse on behalf of an object.
 */
#include <gmock/gmock.h>

#include <span>
#include <string>
#include <vector>

#include "platform/system/objects/ClassAnswers.h"
#include "qor/system/QORAdapter.h"
#include "qor/system/QORICreateInstance.h"
#include "qor/system/QORRef.h"
#include "qor/system/QORString.h"

namespace {

using testing::ElementsAre;

std::vector<std::string> journal;

class ISized : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(ISized)

public:
    virtual int GetSize() const = 0;
    virtual void Grow(int by, int& before) = 0;
};
QOR_IMPLEMENT_INTERFACE(ISized, QORBaseUnknown, "00000001-0000-0000-0000-0000000000A1")

template <class Impl>
class ISizedAdapter : public QORAdapter<ISized, Impl> {
    using Interface = ISized;
    // The number is the count of arguments to forward: none for GetSize, two for Grow.
    QOR_FORWARD_CONST(GetSize, 0)
    QOR_FORWARD(Grow, 2)
};

/// An interface of one number, and the adapter through which a class answers it by its own member of that name.
#define NUMBER_INTERFACE(Name, Getter, id)                \
    class Name : public QORBaseUnknown {                  \
        QOR_DECLARE_INTERFACE(Name)                       \
                                                          \
    public:                                               \
        virtual int Getter() = 0;                         \
    };                                                    \
    QOR_IMPLEMENT_INTERFACE(Name, QORBaseUnknown, id)     \
                                                          \
    template <class Impl>                                 \
    class Name##Adapter : public QORAdapter<Name, Impl> { \
        using Interface = Name;                           \
        QOR_FORWARD(Getter, 0)                            \
    };

NUMBER_INTERFACE(IWeighed, GetWeight, "00000001-0000-0000-0000-0000000000A2")

class Wheel : public QORBaseUnknown {
    QOR_DECLARE_CLASS(Wheel)
};
QOR_IMPLEMENT_CLASS(Wheel, QORBaseUnknown)

class Gear : public Wheel {
    QOR_DECLARE_CLASS(Gear)

public:
    // Not used by the standing bindings, where WheelSize gives the weight; the -1 shows when a
    // test has bound Gear itself.
    int GetWeight() { return -1; }
};
QOR_IMPLEMENT_CLASS(Gear, Wheel)

class WheelSize : public QORBaseUnknown {
    QOR_DECLARE_CLASS(WheelSize)

public:
    WheelSize() { journal.push_back(std::string("made for ") + TIEPointer->IsA()); }
    // The extended object may already be gone when the extension ends, so GetImpl is checked for
    // null first.
    ~WheelSize() override { journal.push_back(std::string("gone with ") + (GetImpl(0) ? GetImpl(0)->IsA() : "none")); }
    HRESULT ChangeComponentState(int, int to, const void*) override {
        journal.push_back("state " + std::to_string(to));
        return S_OK;
    }

    int GetSize() const { return m_size; }
    // The old size goes to the caller and the sum is stored: growing a new extension by 2 sets
    // before to 1 and the size to 3.
    void Grow(int by, int& before) { before = std::exchange(m_size, m_size + by); }
    // Depends on the size, so growth made through ISized can be seen through IWeighed only if both
    // reach the same extension.
    int GetWeight() { return 10 * m_size; }

private:
    int m_size = 1;
};
QOR_IMPLEMENT_DATA_EXTENSION(WheelSize, QORBaseUnknown, Wheel)

class GearFactory : public QORInstanceFactory<Gear> {
    QOR_DECLARE_CLASS(GearFactory)
};
// Lets QORInstantiate make a Gear by name. Wheel has no such factory, which the test of making by
// name relies on.
QOR_IMPLEMENT_CODE_EXTENSION(GearFactory, QORBaseUnknown, Gear)

QOR_BIND(ISized, WheelSize)
QOR_BIND(IWeighed, WheelSize)
QOR_BIND(QORICreateInstance, GearFactory)
QOR_DEFINE_ADAPTER_FACTORY(IWeighed, Gear)

/// Bound to nothing, unless a test binds it.
NUMBER_INTERFACE(IPainted, GetColour, "00000001-0000-0000-0000-0000000000A3")

class Paint : public IPainted {
    QOR_DECLARE_CLASS(Paint)

public:
    // Differs from the 3 of Painter, so the number tells which of the two answered.
    int GetColour() override { return 7; }
};
QOR_IMPLEMENT_CLASS(Paint, IPainted)

/// Answers IPainted by its own QueryInterface, which the class of `Base` knows nothing of.
template <class Base>
class PaintedBy : public Base {
public:
    // Any other id goes on to the base. For IPainted a copy of the reference is detached, so the
    // caller receives a reference of its own while the member keeps its own.
    HRESULT QueryInterface(const IID& id, void** object) override {
        if (id != IID_IPainted)
            return Base::QueryInterface(id, object);
        *object = QORRef(m_paint).Detach();
        return S_OK;
    }

private:
    QORRef<Paint> m_paint = QORMake<Paint>();
};

/// With a class of its own.
class PaintedGear : public PaintedBy<Gear> {
    QOR_DECLARE_CLASS(PaintedGear)
};
// Gear is named as the base because PaintedBy declares no class that could stand between them.
QOR_IMPLEMENT_CLASS(PaintedGear, Gear)

/// Under the class of Gear, which it does not replace with one of its own.
using UnnamedPaintedGear = PaintedBy<Gear>;

struct Painter : QORBaseUnknown {
    QOR_DECLARE_CLASS(Painter)

public:
    int GetColour() { return 3; }
};
QOR_IMPLEMENT_DATA_EXTENSION(Painter, QORBaseUnknown, Gear)
QOR_DEFINE_ADAPTER_FACTORY(IPainted, Painter)

class ObjectModel : public testing::Test {
    void SetUp() override { journal.clear(); }
};

TEST_F(ObjectModel, EachObjectGetsOneDataExtensionSharedByItsInterfaces) {
    auto gear = QORMake<Gear>();
    auto wheel = QORMake<Wheel>();
    int before = 0;
    Query<ISized>(*gear)->Grow(2, before);

    EXPECT_EQ(before, 1);
    // Goes from one interface to another on the same gear. The size has grown to 3, so the weight
    // is 30, while the untouched wheel below has its own extension and weighs 10.
    EXPECT_EQ(Query<IWeighed>(*Query<ISized>(*gear))->GetWeight(), 30);
    EXPECT_EQ(Query<IWeighed>(*wheel)->GetWeight(), 10);
    EXPECT_EQ(Query<WheelSize>(*gear)->GetSize(), 3);
    EXPECT_EQ(Query<ISized>(*gear)->GetImpl(0), gear.Get());
    // Gear derives from Wheel, so a plain Wheel cannot be taken for one.
    EXPECT_FALSE(Query<Gear>(*wheel));
    // One entry for each object in spite of all the queries, named after the interface that was
    // first asked for.
    EXPECT_THAT(journal, ElementsAre("made for ISized", "made for IWeighed"));
}

TEST_F(ObjectModel, AnInterfaceKeepsItsObjectAliveAndExtensionsGoWhileItIsWhole) {
    // The handle is the only owner of the gear, so the object lives just as long as the interface
    // is held.
    QORHandle<ISized> sized = QORMake<Gear>();
    const QORWeak<QORBaseUnknown> watched = sized->GetImpl(0);
    // Announces the deletion to the extensions without releasing anything, hence the object is
    // still there on the next line.
    sized->ChangeComponentState(kComponentInUse, kComponentDeleted);
    EXPECT_TRUE(watched);

    sized.Reset();
    EXPECT_TRUE(watched.Expired());
    // The extension still finds a Gear when it ends, so it is destroyed before the object loses
    // its class.
    EXPECT_THAT(journal, ElementsAre("made for ISized", "state 1", "gone with Gear"));
}

TEST_F(ObjectModel, AnInterfaceThatOutlivesAnObjectOnTheStackSaysSo) {
    QORRef<ISized> sized;
    {
        Wheel wheel;
        // The reference keeps the interface alive but cannot keep a stack object, so it must
        // notice when the wheel is destroyed.
        sized = Query<ISized>(wheel);
        EXPECT_FALSE(sized->IsNull());
    }
    EXPECT_TRUE(sized->IsNull());
    EXPECT_EQ(sized->GetImpl(0), nullptr);
    EXPECT_FALSE(Query<IWeighed>(*sized));
    sized.Reset();
    EXPECT_EQ(journal.back(), "gone with none");
}

TEST_F(ObjectModel, ALateBindingOnASubclassWinsOverWhatWasCached) {
    Gear gear;
    // This first query lets the answer by way of Wheel be cached, so the binding made next has to
    // displace it.
    EXPECT_EQ(Query<IWeighed>(gear)->GetWeight(), 10);
    // Bound to Gear directly, this is closer than the binding inherited from Wheel. The returned
    // reference is needed to unbind, and without that the binding would remain for later tests.
    const QORBinding& own = QORDictionary::Bind(Gear::MetaObject(), IWeighed::MetaObject(), &CreateTIEIWeighedGear);
    EXPECT_EQ(Query<IWeighed>(gear)->GetWeight(), -1);
    QORDictionary::Unbind(own);
    EXPECT_EQ(Query<IWeighed>(gear)->GetWeight(), 10);
}

TEST_F(ObjectModel, AnObjectMayHaveAnyNumberOfParts) {
    auto gear = QORMake<Gear>();
    for (int adapters = 0; adapters < 10; ++adapters) {
        const QORBinding& own = QORDictionary::Bind(Gear::MetaObject(), IWeighed::MetaObject(), &CreateTIEIWeighedGear);
        // Within one round both queries must give the same adapter; each new binding then adds
        // another part to the same gear.
        EXPECT_EQ(Query<IWeighed>(*gear), Query<IWeighed>(*gear));
        QORDictionary::Unbind(own);
    }
    EXPECT_EQ(Query<ISized>(*gear), Query<ISized>(*gear));
    gear->ChangeComponentState(kComponentInUse, kComponentDeleted);
    gear.Reset();
    // The ten adapters led to Gear itself, so only the query for ISized made a WheelSize, and just
    // one.
    EXPECT_THAT(journal, ElementsAre("made for ISized", "state 1", "gone with Gear"));
}

const IID* const kPainted[] = {&IID_IPainted};

bool Refuses(QORBaseUnknown& object, std::span<const IID* const> ids) {
    return qor::ClassAnswers::RefusesAll(object, ids);
}

TEST_F(ObjectModel, AnObjectRefusesAsItsClassDoesUntilTheBindingsChange) {
    const IID* const paintedOrSized[] = {&IID_IPainted, &IID_ISized};
    auto gear = QORMake<Gear>();
    EXPECT_TRUE(Refuses(*gear, kPainted));
    // One id that the object can answer is enough to make this false, and ISized is such an id.
    EXPECT_FALSE(Refuses(*gear, paintedOrSized));
    EXPECT_FALSE(Refuses(*Query<ISized>(*gear), kPainted)) << "a part answers for its object";

    // The refusal was already given once, so a remembered answer has to be dropped when a binding
    // is added, and again when it is removed.
    const QORBinding& later =
        QORDictionary::Bind(Painter::MetaObject(), IPainted::MetaObject(), &CreateTIEIPaintedPainter);
    EXPECT_FALSE(Refuses(*gear, kPainted));
    EXPECT_EQ(Query<IPainted>(*gear)->GetColour(), 3);
    QORDictionary::Unbind(later);
    EXPECT_TRUE(Refuses(*gear, kPainted));
}

TEST_F(ObjectModel, AnObjectThatAnswersByItselfIsNotTakenForItsClass) {
    auto own = QORMake<PaintedGear>();
    EXPECT_FALSE(Refuses(*own, kPainted));
    EXPECT_EQ(Query<IPainted>(*own)->GetColour(), 7);
    auto unnamed = QORMake<UnnamedPaintedGear>();
    // This object reports the class of Gear, which refuses IPainted, yet its QueryInterface
    // answers it. Judging by the class alone would lose that answer.
    EXPECT_FALSE(Refuses(*unnamed, kPainted)) << "its class's answers are not its own";
    EXPECT_EQ(Query<IPainted>(*unnamed)->GetColour(), 7);
}

TEST_F(ObjectModel, ComponentsAreMadeByName) {
    EXPECT_STREQ(QORInstantiate<ISized>("Gear")->GetImpl(0)->IsA(), "Gear");
    // Wheel supports ISized but has no factory, whereas the name on the next line belongs to no
    // class at all.
    EXPECT_FALSE(QORInstantiate<ISized>("Wheel"));
    EXPECT_FALSE(QORInstantiate<ISized>("NoSuchClass"));
    // The list names the class that WheelSize extends, not the extension and not the subclass
    // Gear.
    EXPECT_THAT(QORMetaClass::ListOfSupportedClass("ISized"), ElementsAre(testing::StrEq("Wheel")));
}

TEST(UnicodeString, CountsCharactersNotBytes) {
    const QORUnicodeString text = "Größe €";
    EXPECT_EQ(text.GetLengthInChar(), 7);
    // Positions count from 0, so 2 is the third character. In UTF-8 the text has 7 characters in
    // 11 bytes.
    EXPECT_EQ(text.SubString(2, 3), "öße");
    // Only one character is left from position 6, so a count of 9 is cut to what is there.
    EXPECT_EQ(text.SubString(6, 9), "€");
}

}  // namespace

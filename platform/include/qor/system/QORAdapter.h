#pragma once

// How an object comes to answer an interface that its class does not derive from.
//
// The interface's header gives it one forwarding template, named after it:
//
//     template <class Impl>
//     class QORIShapeAdapter : public QORAdapter<QORIShape, Impl> {
//         using Interface = QORIShape;
//         QOR_FORWARD(GetArea, 0)
//         QOR_FORWARD(Scale, 2)
//         void Move(float x) override { this->Target().Move(x); }  // overloads are written out
//     };
//
// An application writes a class with operations of the same names, and binds it in one line:
//
//     QOR_IMPLEMENT_DATA_EXTENSION(WheelShape, QORBaseUnknown, Wheel)
//     QOR_BIND(QORIShape, WheelShape)

#include <type_traits>

#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORDictionary.h"

/// The adapter being built while an extension's constructor runs, else null. Its meta class has the identifier of the
/// interface that was asked for, and its `GetImpl` is the object, which the extension's own is not yet.
extern QOR_PLATFORM_API QORBaseUnknown* TIEPointer;

namespace qor {

/// Makes `adapter` part of `object`, with the extension that it needs, and answers what it has to forward to.
QOR_PLATFORM_API QORBaseUnknown* AttachAdapter(QORBaseUnknown* object, QORBaseUnknown& adapter,
                                               const QORMetaClass* implementation, QORBaseUnknown* (*makeExtension)());

/// The meta class of an adapter: the interface's identifier and name, and the interface as base.
QOR_PLATFORM_API QORMetaClass* AdapterMetaObject(const QORMetaClass* interface, const QORMetaClass* implementation);

template <int index, class First, class... Rest>
struct TypeAt : TypeAt<index - 1, Rest...> {};

template <class First, class... Rest>
struct TypeAt<0, First, Rest...> {
    using Type = First;
};

template <class Method>
struct Signature;

template <class R, class Class, class... Parameters>
struct Signature<R (Class::*)(Parameters...)> {
    using Result = R;
    template <int index>
    using Parameter = typename TypeAt<index, Parameters..., void>::Type;
};

template <class R, class Class, class... Parameters>
struct Signature<R (Class::*)(Parameters...) const> : Signature<R (Class::*)(Parameters...)> {};

}  // namespace qor

/// The base of the forwarding templates. An adapter is made once for each object and interface.
template <class I, class Impl>
class QORAdapter : public I {
public:
    QORMetaClass* GetMetaObject() const override {
        static QORMetaClass* const meta = qor::AdapterMetaObject(I::MetaObject(), Impl::MetaObject());
        return meta;
    }

    QORBaseUnknown* AttachToObject(QORBaseUnknown* object) {
        QORBaseUnknown* (*makeExtension)() = nullptr;
        if constexpr (std::is_default_constructible_v<Impl>)
            makeExtension = []() -> QORBaseUnknown* { return new Impl; };
        qor::AttachAdapter(object, *this, Impl::MetaObject(), makeExtension);
        return this;
    }

protected:
    // The target is the part that the adapter belongs to, so it needs no pointer of its own: there is an adapter for
    // each object and interface.
    Impl& Target() const { return *static_cast<Impl*>(this->GetAdapterTarget()); }
};

/// Overrides the operation `Name` of the type called `Interface`, which has `arity` parameters (9 at most), by the call
/// of the same name.
#define QOR_FORWARD(Name, arity) QOR_FORWARD_AS(Name, arity, )
#define QOR_FORWARD_CONST(Name, arity) QOR_FORWARD_AS(Name, arity, const)

#define QOR_FORWARD_AS(Name, arity, qualifier)                                                                   \
    using Name##Signature = qor::Signature<decltype(&Interface::Name)>;                                          \
    typename Name##Signature::Result Name(QOR_EACH_##arity(QOR_PARAMETER, Name##Signature)) qualifier override { \
        return this->Target().Name(QOR_EACH_##arity(QOR_ARGUMENT, ));                                            \
    }
#define QOR_PARAMETER(Signature, i) typename Signature::template Parameter<i> argument##i
#define QOR_ARGUMENT(unused, i) argument##i
#define QOR_EACH_0(F, S)
#define QOR_EACH_1(F, S) F(S, 0)
#define QOR_EACH_2(F, S) QOR_EACH_1(F, S), F(S, 1)
#define QOR_EACH_3(F, S) QOR_EACH_2(F, S), F(S, 2)
#define QOR_EACH_4(F, S) QOR_EACH_3(F, S), F(S, 3)
#define QOR_EACH_5(F, S) QOR_EACH_4(F, S), F(S, 4)
#define QOR_EACH_6(F, S) QOR_EACH_5(F, S), F(S, 5)
#define QOR_EACH_7(F, S) QOR_EACH_6(F, S), F(S, 6)
#define QOR_EACH_8(F, S) QOR_EACH_7(F, S), F(S, 7)
#define QOR_EACH_9(F, S) QOR_EACH_8(F, S), F(S, 8)

/// Defines `CreateTIE<Interface><Class>` without binding it: for a binding made later with `QORDictionary::Bind`.
#define QOR_DEFINE_ADAPTER_FACTORY(Interface, Class)                                       \
    QORBaseUnknown* CreateTIE##Interface##Class(QORBaseUnknown* object, QORBaseUnknown*) { \
        return (new Interface##Adapter<Class>)->AttachToObject(object);                    \
    }

/// At namespace scope: from load on, `Class` answers `Interface` for its late type, or for itself if it has none.
/// The bindings of one source file are made in their order.
#define QOR_BIND(Interface, Class)                                         \
    QOR_DEFINE_ADAPTER_FACTORY(Interface, Class)                           \
    [[maybe_unused]] static const QORBinding& kBinding##Interface##Class = \
        QORDictionary::Bind(Class::MetaObject(), Interface::MetaObject(), &CreateTIE##Interface##Class);

/// The same, and the library exports the `CreateTIE` function.
#define QOR_BIND_EXPORTED(Interface, Class) QOR_EXPORT QOR_BIND(Interface, Class)

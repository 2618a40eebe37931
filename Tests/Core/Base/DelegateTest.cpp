#include "Core/Base/MemberDelegate.h"
#include "Core/Base/Result.h"
#include "Core/Base/StaticDelegate.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

/// A first base, so that the listener part of Dialog does not start at the object's address.
class Padding
{
public:
    virtual ~Padding() = default;
    int mPadding = 0;
};

class Listener
{
public:
    virtual ~Listener() = default;
    virtual OBResultEnum OnClick(int button)
    {
        mCalls += "Listener::OnClick " + std::to_string(button) + ";";
        return OB_OK;
    }
    void Reset() { mCalls += "Listener::Reset;"; }
    std::string mCalls;
};

class Dialog : public Padding, public Listener
{
public:
    OBResultEnum OnClick(int button) override
    {
        mCalls += "Dialog::OnClick " + std::to_string(button) + ";";
        mSeenThis = this;
        return button > 0 ? OB_OK : OB_FAIL;
    }
    void OnDraw(int layer, std::string& out) { out += "draw " + std::to_string(layer); }
    OBResultEnum OnKey(int key) { return key == 0 ? OB_FAIL : OB_OK; }
    OBResultEnum OnWheel(int delta) { return delta == 0 ? OB_FAIL : OB_OK; }
    const Dialog* mSeenThis = nullptr;
};

OBResultEnum CheckPositive(int value)
{
    return value > 0 ? OB_OK : OB_FAIL;
}

OBResultEnum AppendTwice(std::string& out, const std::string& text)
{
    out += text + text;
    return OB_OK;
}

TEST(DelegateTest, MemberDelegateCallsThroughBasesAndOverrides)
{
    Dialog dialog;
    // A virtual function of the second base: the object is adjusted and the override runs.
    const base::MemberDelegate1<Dialog, int, OBResultEnum> click(&dialog, &Listener::OnClick);
    EXPECT_EQ(click.Invoke(3), OB_OK);
    EXPECT_EQ(click.Invoke(0), OB_FAIL);
    EXPECT_EQ(dialog.mSeenThis, &dialog);
    EXPECT_EQ(dialog.mCalls, "Dialog::OnClick 3;Dialog::OnClick 0;");

    // A non-virtual function of the second base runs on that base.
    dialog.mCalls.clear();
    base::MemberDelegate0<Dialog, void>(&dialog, &Listener::Reset).Invoke();
    EXPECT_EQ(dialog.mCalls, "Listener::Reset;");

    // Through the interface, with a reference argument written by the callee.
    std::string out;
    base::MemberDelegate2<Dialog, int, std::string&, void> draw(&dialog, &Dialog::OnDraw);
    const base::Delegate2<int, std::string&, void>& hook = draw;
    hook.Invoke(7, out);
    EXPECT_EQ(out, "draw 7");
}

TEST(DelegateTest, StaticDelegatesReturnTheFunctionsResults)
{
    const base::StaticDelegate1<int, OBResultEnum> check(&CheckPositive);
    EXPECT_EQ(check.Invoke(1), OB_OK);
    EXPECT_EQ(check.Invoke(-1), OB_FAIL);

    std::string out = ">";
    const base::StaticDelegate2<std::string&, const std::string&, OBResultEnum> append(&AppendTwice);
    EXPECT_EQ(append.Invoke(out, "ab"), OB_OK);
    EXPECT_EQ(out, ">abab");
}

TEST(DelegateTest, ObjectAndMethodIdentifyTheBinding)
{
    using Click = base::MemberDelegate1<Dialog, int, OBResultEnum>;
    Dialog first;
    Dialog second;
    // Non-virtual functions: equality of pointers to virtual functions is left to the compiler.
    const Click a(&first, &Dialog::OnKey);
    const Click sameBinding(&first, &Dialog::OnKey);
    const Click otherObject(&second, &Dialog::OnKey);
    const Click otherMethod(&first, &Dialog::OnWheel);

    EXPECT_EQ(a.GetObject(), &first);
    EXPECT_EQ(a.GetObject(), sameBinding.GetObject());
    EXPECT_EQ(a.GetMethod(), sameBinding.GetMethod());
    EXPECT_NE(a.GetObject(), otherObject.GetObject());
    EXPECT_EQ(a.GetMethod(), otherObject.GetMethod());
    EXPECT_NE(a.GetMethod(), otherMethod.GetMethod());
    EXPECT_NE(a.GetMethod(), (base::MemberDelegate0<Dialog, void>(&first, &Listener::Reset).GetMethod()));

    // A free function: the object is the function itself, and there is no member function.
    using Check = base::StaticDelegate1<int, OBResultEnum>;
    const Check check(&CheckPositive);
    EXPECT_EQ(check.GetObject(), reinterpret_cast<const void*>(&CheckPositive));
    EXPECT_EQ(check.GetObject(), Check(&CheckPositive).GetObject());
    EXPECT_TRUE(check.GetMethod().IsNull());
    EXPECT_NE(check.GetMethod(), a.GetMethod());
}

} // namespace

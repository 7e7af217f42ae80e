package com.calvero.android_googleplay.ombrydungeon;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** Loads the core and crosses the link both ways. Arguments: the core, the probe, the packed content. */
public class LinkTest {
    /** Two, three and four bytes to the character; the last is a surrogate pair here. */
    static final String TEXT = "é掘る😀";
    static final List<String> calls = new ArrayList<>();
    static boolean failed;

    static native void act(String name, String text);
    static native String ask(String name);

    static void expect(Object actual, Object expected) {
        if (Objects.equals(actual, expected))
            return;
        failed = true;
        new AssertionError("expected <" + expected + "> but got <" + actual + ">").printStackTrace();
    }

    static void expectCalls(String... expected) {
        expect(calls, List.of(expected));
        calls.clear();
    }

    static void valuesOfEveryTypeCross() {
        act("copy", TEXT);
        expect(Velorn.clipboard, TEXT);
        expect(ask("paste"), TEXT);
        expect(ask("memory"), "5000000000");
        expect(ask("covered"), "yes");
        act("notify", TEXT);
        act("track", "coins");
        expectCalls("notification 1 2.5 " + TEXT, "purchase coins JPY 120.0");
        expect(Velorn.getPromoAppId().length(), 64);
    }

    static void failedCallsAnswerNothingAndLeaveNoException() {
        expect(ask("system"), ""); // No such method.
        expect(ask("id"), ""); // It throws.
        expect(ask("model"), ""); // It answers null.
        expect(ask("paste"), TEXT);
    }

    static void theStoreAsksAndIsAsked() {
        expect(VnCharge.getProductCount(), 7);
        expect(VnCharge.getRequestId(), 10001);
        expect(VnCharge.getBase64Key().length(), 392);
        expect(VnCharge.getSkuName(6), "ombry_dungeon_payment07jp");
        expect(VnCharge.getSkuName(7), null);
        expect(VnCharge.getSkuName(-1), null);

        VnCharge.changePrice(VnCharge.getSkuName(0), 150);
        VnCharge.changePrice(VnCharge.getSkuName(0), 0);
        VnCharge.changePrice("unknown", 999);
        expect(ask("price"), "150");

        act("purchase", "1");
        act("purchase", "7");
        expectCalls("buy ombry_dungeon_payment02jp");
        VnCharge.onSuccess("unknown", null, "there is no account to credit");
        VnCharge.onCancel();
    }

    static void theEditorIsAnObjectThatAnswersLater() {
        act("edit", TEXT);
        expectCalls("editor " + TEXT + " Cancel Done 10 true false", "visible true", "margins 0 0");
        VnTextEditView.endEditTextFromByte(TEXT.getBytes(StandardCharsets.UTF_8));
        expect(ask("heard"), "");
        act("frame", "");
        act("frame", "");
        expect(ask("heard"), TEXT);

        // Without a heading no editor opens.
        act("edit", "");
        expectCalls();
        act("edit", TEXT);
        calls.clear();
        VnTextEditView.endEditText(TEXT);
        act("frame", "");
        expect(ask("heard"), TEXT);
        expect(VnTextEditView.getMaxLengthText().contains("%d"), true);
    }

    static void onlyTheLiveViewsWholeHandleCounts() {
        act("browse", "http://localhost/" + TEXT);
        long handle = Long.parseLong(ask("handle"));
        VnWebView.nativeCalledFromJS(handle, TEXT);
        VnWebView.nativeCalledFromJS(handle ^ (1L << 40), "forged");
        VnWebView.nativeCalledInfomation(0, "5");
        VnWebView.nativePageFinished("");
        VnWebView.closeWebLayer();
        VnWebView.keyBackClickedEx();
        act("close", "");
        VnWebView.nativeCalledFromJS(handle, "late");
        VnWebView.keyBackClickedEx();
        expect(ask("heard"), TEXT + "back");
        expectCalls("view", "load http://localhost/" + TEXT, "destroy");
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.load(arguments[1]);
        act("start", arguments[2]);

        valuesOfEveryTypeCross();
        failedCallsAnswerNothingAndLeaveNoException();
        theStoreAsksAndIsAsked();
        theEditorIsAnObjectThatAnswersLater();
        onlyTheLiveViewsWholeHandleCounts();
        System.exit(failed ? 1 : 0);
    }
}

class Velorn {
    static String clipboard;

    static native String getPromoAppId();

    static void setClipBoard(String text) { clipboard = text; }
    static String getClipBoard() { return clipboard; }
    static void pushNotification(int id, float delay, String text) {
        LinkTest.calls.add("notification " + id + " " + delay + " " + text);
    }
}

class VnDevice {
    static String getUUID() { throw new IllegalStateException(); }
    static String getDeviceModel() { return null; }
    static void promoTrackPurchase(String product, String currency, double price) {
        LinkTest.calls.add("purchase " + product + " " + currency + " " + price);
    }
}

class VnMemoryUsed {
    static long getMaxMemory() { return 5_000_000_000L; }
}

class VnCharge {
    static native void onSuccess(String product, String purchaseData, String signature);
    static native void onCancel();
    static native String getBase64Key();
    static native String getSkuName(int index);
    static native int getProductCount();
    static native int getRequestId();
    static native void changePrice(String product, int price);

    static void purchaseForItemId(String product) { LinkTest.calls.add("buy " + product); }
}

class VnTextEditView {
    static native void endEditText(String text);
    static native void endEditTextFromByte(byte[] text);
    static native String getMaxLengthText();

    VnTextEditView(String text, String cancel, String done, int maxLength, boolean isPrompt, boolean digitsOnly) {
        LinkTest.calls.add("editor " + text + " " + cancel + " " + done + " " + maxLength + " " + isPrompt + " " + digitsOnly);
    }

    void setVisibility(boolean visible) { LinkTest.calls.add("visible " + visible); }
    void setMargins(int left, int top, int width, int height) { LinkTest.calls.add("margins " + left + " " + top); }
}

class VnWebView {
    static native void nativeCalledFromJS(long handle, String text);
    static native void nativeCalledInfomation(long handle, String text);
    static native void nativePageFinished(String address);
    static native void closeWebLayer();
    static native void keyBackClickedEx();

    static void initWebViewStatic() { LinkTest.calls.add("view"); }
    static void loadURLStatic(String address) { LinkTest.calls.add("load " + address); }
    static void destroyStatic() { LinkTest.calls.add("destroy"); }
    static boolean isOverlayGLViewStatic() { return true; }
}

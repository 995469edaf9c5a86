package org.druse.game;

import android.graphics.Color;
import android.os.Build;
import android.os.Bundle;
import android.view.View;
import android.view.Window;
import android.view.WindowInsets;
import android.view.WindowManager;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, held upright (see the manifest), in one layout. The game's
 * surface fills the whole screen under the status bar and the gesture bar, which stay shown
 * over it; the activity reports how much of the screen's top and bottom they, and a notch,
 * cover, and lets nothing inside the window pad for them, so the game alone keeps clear of
 * them, once.
 */
public class DruseActivity extends SDLActivity {

    /** Takes the insets in pixels; the game keeps its top bar and footer out of them. */
    private static native void nativeSafeArea(int top, int bottom);

    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        View content = getWindow().getDecorView();
        content.setOnApplyWindowInsetsListener((view, insets) -> {
            reportSafeArea(insets);
            // Consumed here: the views inside (SDL's surface among them) fill the window.
            WindowInsets rest = insets.consumeSystemWindowInsets();
            if (Build.VERSION.SDK_INT >= 28) rest = rest.consumeDisplayCutout();
            return rest;
        });
        applyLayout();
    }

    /**
     * Called by the game once its window is open (backends::LayOutUnderSystemBars): SDL sets
     * a layout of its own when it opens a window, posted to this thread, and this comes after.
     */
    public void layOutUnderSystemBars() {
        runOnUiThread(this::applyLayout);
    }

    private void applyLayout() {
        Window window = getWindow();
        window.clearFlags(WindowManager.LayoutParams.FLAG_FULLSCREEN
                | WindowManager.LayoutParams.FLAG_FORCE_NOT_FULLSCREEN);
        window.addFlags(WindowManager.LayoutParams.FLAG_DRAWS_SYSTEM_BAR_BACKGROUNDS);
        window.setStatusBarColor(Color.TRANSPARENT);
        window.setNavigationBarColor(Color.TRANSPARENT);
        if (Build.VERSION.SDK_INT >= 28) {
            WindowManager.LayoutParams attributes = window.getAttributes();
            attributes.layoutInDisplayCutoutMode =
                    WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
            window.setAttributes(attributes);
        }
        View decor = window.getDecorView();
        decor.setSystemUiVisibility(View.SYSTEM_UI_FLAG_LAYOUT_STABLE
                | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN
                | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION);
        decor.requestApplyInsets();
    }

    private static void reportSafeArea(WindowInsets insets) {
        int top = insets.getSystemWindowInsetTop();
        int bottom = insets.getSystemWindowInsetBottom();
        if (Build.VERSION.SDK_INT >= 28 && insets.getDisplayCutout() != null) {
            top = Math.max(top, insets.getDisplayCutout().getSafeInsetTop());
            bottom = Math.max(bottom, insets.getDisplayCutout().getSafeInsetBottom());
        }
        if (Build.VERSION.SDK_INT >= 29) {
            bottom = Math.max(bottom, insets.getMandatorySystemGestureInsets().bottom);
        }
        try {
            nativeSafeArea(top, bottom);
        } catch (UnsatisfiedLinkError notYet) {
            // The library is not loaded yet; insets come again once the surface is up.
        }
    }
}

package org.druse.game;

import android.os.Build;
import android.os.Bundle;
import android.view.View;
import android.view.WindowInsets;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, held upright (see the manifest), telling the game how much of
 * the screen's top and bottom the status bar, a notch and the gesture bar cover.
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
            return view.onApplyWindowInsets(insets);
        });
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

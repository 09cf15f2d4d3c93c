#pragma once

/// A key that types a character has that character's lower-case ASCII code.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    /// The back request.
    Escape = 27,
    Space = ' ',
    // clang-format off
    Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
    Delete = 127,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
};

class ContentNode;

/// Content names a key by its character or as "Space", "Return", "UpArrow" and so on.
void ReadValue(const ContentNode& node, KeyCode& key);

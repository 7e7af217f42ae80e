#pragma once

namespace engine {
class ShaderProgram;
}

namespace velorn {

/// The shader programs of the menus. Both answer none when the driver refuses the source.
class VnShaderFactory {
public:
    /// The silhouette of something not yet found. Every caller gets the same program, since a list may show dozens.
    static engine::ShaderProgram* createEnigmaShader();
    /// A new program that draws a picture all white until its uniform "rate" is raised from 0 towards 1.
    static engine::ShaderProgram* createWhiteInShader();
};

} // namespace velorn

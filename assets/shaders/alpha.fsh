// The picture's silhouette, in the sprite's colour.
precision mediump float;

uniform sampler2D u_texture;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord).a * v_color;
}

#pragma once

namespace render
{

/// What a draw's vertices form. The value travels as a 32-bit word in the command stream.
enum PrimitiveType
{
    PRIMITIVE_POINT_LIST = 0,     ///< one point per vertex
    PRIMITIVE_LINE_LIST = 1,      ///< one line per two vertices
    PRIMITIVE_LINE_STRIP = 2,     ///< a line through all vertices
    PRIMITIVE_TRIANGLE_LIST = 3,  ///< one triangle per three vertices
    PRIMITIVE_TRIANGLE_STRIP = 4, ///< each vertex after the second closes a triangle
    PRIMITIVE_TRIANGLE_FAN = 5,   ///< triangles around the first vertex
    PRIMITIVE_NONE = 6,           ///< no draw is pending
};

} // namespace render

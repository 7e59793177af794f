#include "app/notices.h"

namespace vek {

const std::string_view Notices = R"(This program runs on the Vek engine, which uses the libraries listed here.


Under the MIT licence
---------------------

Lua          Copyright (C) 1994-2012 Lua.org, PUC-Rio
LuaSocket    Copyright (C) 2004-2022 Diego Nehab
libepoxy     Copyright (C) 2013-2014 Intel Corporation
GLM          Copyright (C) 2005-2015 G-Truc Creation
stb_image    Copyright (C) 2014-2022 Sean Barrett

Permission is hereby granted, free of charge, to any person obtaining a copy of this software and associated
documentation files (the "Software"), to deal in the Software without restriction, including without limitation the
rights to use, copy, modify, merge, publish, distribute, sublicense, and/or sell copies of the Software, and to permit
persons to whom the Software is furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all copies or substantial portions of the
Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE
WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE AUTHORS OR
COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR
OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.


Under the zlib licence
----------------------

SDL          Copyright (C) 1997-2023 Sam Lantinga
zlib         Copyright (C) 1995-2022 Jean-loup Gailly and Mark Adler
TinyXML-2    Copyright (C) Lee Thomason

This software is provided 'as-is', without any express or implied warranty. In no event will the authors be held
liable for any damages arising from the use of this software.

Permission is granted to anyone to use this software for any purpose, including commercial applications, and to alter
it and redistribute it freely, subject to the following restrictions:

1. The origin of this software must not be misrepresented; you must not claim that you wrote the original software. If
   you use this software in a product, an acknowledgment in the product documentation would be appreciated but is not
   required.
2. Altered source versions must be plainly marked as such, and must not be misrepresented as being the original
   software.
3. This notice may not be removed or altered from any source distribution.


Under the three-clause BSD licence
----------------------------------

Open Dynamics Engine    Copyright (C) 2001-2007 Russell L. Smith and others
Assimp                  Copyright (C) 2006-2022 the Assimp development team
glslang                 Copyright (C) 2002-2005 3Dlabs Inc. Ltd., 2012-2016 LunarG, Inc., 2015-2020 Google, Inc.,
                        and others; parts are under the MIT and Apache 2.0 licences

Redistribution and use in source and binary forms, with or without modification, are permitted provided that the
following conditions are met:

1. Redistributions of source code must retain the above copyright notice, this list of conditions and the following
   disclaimer.
2. Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the following
   disclaimer in the documentation and/or other materials provided with the distribution.
3. Neither the name of the copyright holder nor the names of its contributors may be used to endorse or promote
   products derived from this software without specific prior written permission.

THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS "AS IS" AND ANY EXPRESS OR IMPLIED WARRANTIES,
INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE
DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL,
SPECIAL, EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF SUBSTITUTE GOODS OR
SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY,
WHETHER IN CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF
THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.


Under the Apache licence, version 2.0
-------------------------------------

SPIRV-Cross    Copyright (C) 2014-2021 The Khronos Group Inc., ARM Limited, Hans-Kristian Arntzen and others
SPIRV-Tools    Copyright (C) 2015-2022 The Khronos Group Inc., Google Inc. and others

You may not use these libraries except in compliance with the licence, which is at
https://www.apache.org/licenses/LICENSE-2.0. They are distributed on an "AS IS" BASIS, WITHOUT WARRANTIES OR CONDITIONS
OF ANY KIND, either express or implied.


Under licences of their own
---------------------------

FLTK: This program is based in part on the work of the FLTK project (https://www.fltk.org). Copyright (C) 1998-2021
Bill Spitzak and others, under the GNU Library General Public License, version 2, with the FLTK exceptions.

FFmpeg: Copyright (C) 2000-2022 the FFmpeg developers (https://ffmpeg.org), under the GNU Lesser General Public
License, version 2.1 or later. Builds that include its optional GPL parts, as Debian's do, are under the GNU General
Public License, version 2 or later.

FreeType: Portions of this software are copyright (C) 1996-2022 The FreeType Project (https://www.freetype.org). All
rights reserved. Used under the FreeType Project License.

libjpeg-turbo: This software is based in part on the work of the Independent JPEG Group.

libpng: Copyright (C) 1995-2022 The PNG Reference Library Authors, under the PNG Reference Library License, version 2.

fontconfig: Copyright (C) 2001, 2003 Keith Packard and others. libX11 and libXi: Copyright (C) 1985-1998 The Open Group
and others. Permission to use, copy, modify, distribute, and sell this software and its documentation for any purpose
is hereby granted without fee, provided that the above copyright notice appear in all copies and that both that
copyright notice and this permission notice appear in supporting documentation. It is provided "as is" without express
or implied warranty.
)";

} // namespace vek
